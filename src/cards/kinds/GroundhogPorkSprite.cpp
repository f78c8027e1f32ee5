/*
 * Shows the fixed bone front and adds a back, without value pictures.
 */
#include "cards/kinds/GroundhogPorkSprite.h"

const CardSpriteInfo* const GroundhogPorkSprite::g_pCardSpriteInfo = registerAs(CardType::Groundhog);

bool GroundhogPorkSprite::init()
{
    setFace("poker_bone.png");
    addBack();
    return true;
}
