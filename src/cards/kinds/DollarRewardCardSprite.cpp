/*
 * Adds the picture at half scale and settles the kind's card size from the scaled picture; the
 * card itself shows no frame.
 */
#include "cards/kinds/DollarRewardCardSprite.h"

const CardSpriteInfo* const DollarRewardCardSprite::g_pCardSpriteInfo = registerAs(CardType::DollarReward);

CardValues DollarRewardCardSprite::parseTitleString(const std::string& title)
{
    return {PokerAboutInfos(title)};
}

bool DollarRewardCardSprite::init()
{
    Sprite* picture = addPicture("Reward_brand.png", {}, 0);
    picture->setScale(0.5f);
    settleCardSize(picture->size() * picture->scale());
    return true;
}
