/*
 * Adds the vine, hidden at first, and plays its burst.
 */
#include "cards/decorations/RattanComponent.h"

#include "cards/CardPictures.h"
#include "cards/CardSprite.h"
#include "framework/sound/PlaySound.h"

void RattanComponent::initialize()
{
    m_pPicture = card().addPicture("rattan.png", card().getCardSize().center(), kMarkerDepth + 1);
    hideComponent();
}

void RattanComponent::playFarewell()
{
    playEffect(Sound::VineBurst);
    // The card's position is in its parent's space, so the particles are added there.
    if (engine::Node* layer = card().parent())
        CardPictures::emitParticles("plist/tengtiao.plist", *layer, card().position(), kEffectDepth, 1.5f);
}
