/*
 * Picks a rank a few steps from a random one of the given ranks, breaks up long runs of one rank,
 * and adds a random suit.
 */
#include "board/rules/BiasedDraw.h"

#include "cards/rules/CardCodes.h"
#include "cards/rules/MatchingRule.h"
#include "core/math/MathTools.h"
#include "core/math/RandomPick.h"

#include <algorithm>

using tarv::MathTools;

namespace {

constexpr int kMaxHelpLevel = 5;
constexpr int kMaxRepeats = 4;
constexpr int kRanks = CardCodes::RanksPerSuit;

} // namespace

int BiasedDraw::drawNumber(const std::vector<int>& ranks)
{
    if (ranks.empty())
        return MathTools::randIntNum(1, CardCodes::DeckSize);

    const int rank = breakLongRun(drawRankNear(ranks));
    if (std::ranges::any_of(ranks, [rank](int other) { return MatchingRule::areNeighbours(rank, other); }))
        m_nHelpLevel = kMaxHelpLevel;
    // Numbers run suit by suit: suit 2 with rank 5 gives 13 * 2 + 5 = 31.
    return kRanks * MathTools::randIntNum(0, 3) + rank;
}

int BiasedDraw::drawRankNear(const std::vector<int>& ranks)
{
    m_nHelpLevel = std::min(m_nHelpLevel + 1, kMaxHelpLevel);
    const int aim = tarv::pickRandom(ranks);
    const int direction = MathTools::randFloatNum(0, 100) > 50 ? 1 : -1;
    // The level is 1 to 5 here, so the step reaches up to 6 at first and up to 2 at most help.
    // kMaxHelpLevel must stay below g_nMaxBatterRandom, or the range is empty.
    const int step = MathTools::randIntNum(1, g_nMaxBatterRandom - m_nHelpLevel);
    if (step == 1)
        m_nHelpLevel = 0;
    return CardCodes::getSteppedRank(aim, direction * step);
}

int BiasedDraw::breakLongRun(int rank)
{
    if (rank != m_nLastCardValue) {
        m_nLastCardValue = rank;
        m_nSameCardCount = 0;
        return rank;
    }
    // The first five equal ranks stand, with counts 0 to 4; the sixth is moved.
    return ++m_nSameCardCount > kMaxRepeats ? CardCodes::getSteppedRank(rank, MathTools::randIntNum(1, kRanks - 1))
                                            : rank;
}
