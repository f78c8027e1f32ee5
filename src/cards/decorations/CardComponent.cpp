/*
 * Gives decorations their card and switches their picture. Showing requires being awake; hiding
 * does not.
 */
#include "cards/decorations/CardComponent.h"

#include "cards/CardSprite.h"
#include "engine/actions/Actions.h"

CardSprite& CardComponent::card() const
{
    // Usable only once attached, as the host is null before. A host that is no card makes the cast
    // throw.
    return dynamic_cast<CardSprite&>(*getGameActor());
}

void CardComponent::showComponent()
{
    if (m_pPicture && !getIsSleep())
        m_pPicture->setVisible(true);
}

void CardComponent::hideComponent()
{
    if (m_pPicture)
        m_pPicture->setVisible(false);
}

void CardComponent::fadeInIfAwake()
{
    if (!m_pPicture || getIsSleep())
        return;
    m_pPicture->setVisible(true);
    m_pPicture->setOpacity(0);
    m_pPicture->run(engine::fadeIn(0.2f));
}
