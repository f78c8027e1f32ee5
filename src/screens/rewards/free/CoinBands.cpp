/*
 * Draws a coin amount in two steps: one roll picks a range by weight, a second picks an amount
 * within it.
 */
#include "screens/rewards/free/CoinBands.h"

#include "board/data/CommonData.h"
#include "core/math/MathTools.h"
#include "screens/rewards/RewardAmounts.h"

#include <algorithm>

using tarv::MathTools;

namespace {

constexpr std::array kBoundShares{0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
/// Of each range but the highest.
constexpr std::array kLastRolls{60, 80, 90, 95};

} // namespace

int CoinBands::mostCoins()
{
    return scaledCoins(CommonData::m_nFreeViedoRewardCoin, 2);
}

CoinBands::CoinBands(int most)
{
    std::ranges::transform(kBoundShares, m_nBounds.begin(),
                           [most](float share) { return static_cast<int>(static_cast<float>(most) * share); });
}

CoinBands::Range CoinBands::rangeOf(int roll) const
{
    // Finds the first last-roll not below the roll: 60 gives band 0, 61 gives band 1, and 96 or
    // more passes them all and gives band 4.
    const auto band = static_cast<std::size_t>(std::ranges::lower_bound(kLastRolls, roll) - kLastRolls.begin());
    return {m_nBounds[band], m_nBounds[band + 1]};
}

int CoinBands::draw() const
{
    const auto [low, high] = rangeOf(MathTools::randIntNum() % 100);
    return MathTools::randIntNum(low, high);
}
