#include "cards/decorations/BirdComponent.h"

#include "cards/CardSprite.h"
#include "engine/actions/Actions.h"
#include "framework/tools/Tools.h"

void BirdComponent::initialize()
{
    // At the depth of the back but added later, so the butterfly sits on a face-down card too.
    m_pPicture = card().addPicture("butterfly0000.png", {}, CardSprite::g_nCardBackSpriteTag);
    m_pPicture->setPosition(card().getCardSize().width / 2 + 30, m_pPicture->size().height / 2 - 10);
    m_pPicture->run(engine::repeatForever(tarv::Tools::getSimpleAnimate("butterfly%04d.png", 0, 16, 2)));
    hideComponent();
}

void BirdComponent::handComponent(float /*wait*/)
{
    hideComponent();
    setIsSleep(true);
}

void BirdComponent::reverseComponent()
{
    setIsSleep(false);
    showComponent();
}
