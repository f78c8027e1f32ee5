#pragma once

#include "cards/lottery/LotteryPorkSprite.h"

/// What one card of the card-flip lottery hides.
struct LotteryRewardInfo
{
    LotteryRewardType type = LotteryRewardType::Empty;
    int count = 1;
};
