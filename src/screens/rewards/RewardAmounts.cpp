/*
 * Multiplies the active stage's entry cost, letting the minimum win: 2 costs of 3000 against 5000
 * give 6000.
 */
#include "screens/rewards/RewardAmounts.h"

#include "board/data/EntryCost.h"
#include "progress/player/UserData.h"

#include <algorithm>

int scaledCoins(int least, int entryCosts)
{
    return std::max(least, entryCosts * entryCostOfLevel(UserData::getInstance()->getActiveStage()));
}
