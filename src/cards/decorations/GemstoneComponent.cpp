/*
 * Adds the gem at half the card's width, hidden while the back shows.
 */
#include "cards/decorations/GemstoneComponent.h"

#include "cards/CardSprite.h"

void GemstoneComponent::initialize()
{
    m_pPicture = card().addPicture("gem_h.png", {card().getCardSize().width / 2, 35}, kMarkerDepth);
    m_pPicture->setVisible(!card().getBackIsVisible());
}
