/*
 * Looks up a pet group's reward in a table of ten, where coin amounts follow the entry cost down
 * to a fixed minimum.
 */
#include "screens/map/pets/PetGroupReward.h"

#include <algorithm>
#include <array>
#include <cmath>

PetGroupReward PetGroupReward::ofGroup(int group, int entryCost)
{
    using enum PetRewardType;
    // Rounds up before the minimum applies: with a share of 0.5 and a least of 1500, a cost of
    // 5001 gives 2501 and a cost of 2000 gives 1500.
    const auto coins = [entryCost](float share, int least) {
        return std::max(least, static_cast<int>(std::ceil(static_cast<float>(entryCost) * share)));
    };
    const std::array<PetGroupReward, 10> rewards{{
        {Coins, coins(0.2f, 1000)},
        {Lives, 1},
        {Coins, coins(0.5f, 1500)},
        {Lives, 3},
        {WildProps, 1},
        {Coins, coins(1.5f, 3000)},
        {WildProps, 3},
        {VolcanicProps, 2},
        {WildProps, 8},
        {VolcanicProps, 5},
    }};
    // A group below 1 or above 10 makes at() throw.
    return rewards.at(group - 1);
}
