/*
 * Shows the fixed dog front and adds a back, without value pictures.
 */
#include "cards/kinds/HammerPorkSprite.h"

const CardSpriteInfo* const HammerPorkSprite::g_pCardSpriteInfo = registerAs(CardType::Hammer);

bool HammerPorkSprite::init()
{
    setFace("poker_dog.png");
    addBack();
    return true;
}
