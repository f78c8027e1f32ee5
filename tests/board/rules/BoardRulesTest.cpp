/*
 * Runs three rules on plain values, without a board or a scene. The lock and scroll rules are
 * checked with tables of inputs and exact results. The biased draw is random, so it is checked
 * over many draws from a fixed seed.
 */
#include "board/rules/BiasedDraw.h"
#include "board/rules/LockRule.h"
#include "board/rules/ScrollRule.h"
#include "cards/rules/CardCodes.h"
#include "cards/rules/CardTitles.h"
#include "core/math/MathTools.h"

#include <gmock/gmock.h>

#include <set>

using engine::Vec2;
using testing::ElementsAre;

namespace {

// Slots count from 0 and the first fit wins: a black 5 fits both slots of "5,B" and takes 0. A
// card with only a colour can open a suit slot of that colour but not a rank slot, so red leaves
// "7" shut.
TEST(LockRule, ACardOpensTheFirstSlotThatAnyOfItsValuesFits)
{
    using namespace CardTitles;
    const std::tuple<const char*, CardValues, std::optional<int>> cases[] = {
        {"H,S", ordinary("S4"), 1}, {"H,D", ordinary("C4"), std::nullopt},
        {"B,R", ordinary("D9"), 1}, {"5,B", ordinary("S5"), 0},
        {"5,B", ordinary("S6"), 1}, {"B", wild("H2,S9"), 0},
        {"S,D", wildColor("R"), 1}, {"R,B", wildColor("C"), 1},
        {"7,H", wildColor(""), 0},  {"7", wildColor("R"), std::nullopt},
    };
    for (const auto& [slots, card, expected] : cases)
        EXPECT_EQ(LockRule::findSlot(lock(slots), card), expected) << slots;
}

TEST(ScrollRule, ClosesTheGapToTheArrowButStopsAtTheEnd)
{
    const engine::Rect reach(0, 0, 2000, 1000);
    const ScrollRule right(3, {500, 500}, reach);
    // The nearest card is 300 past the arrow, so the layout moves left by 300. In the next case
    // the end is only 100 beyond the reach, which cuts the move to 100.
    EXPECT_EQ(right.getOffset({3000, 500}, {{900, 0}, {800, 0}}), Vec2(-300, 0));
    EXPECT_EQ(right.getOffset({2100, 500}, {{900, 0}}), Vec2(-100, 0));
    EXPECT_EQ(right.getOffset({3000, 500}, {{521, 0}}), Vec2(-21, 0));
    // A gap of 20 is still tolerated; at 21 the whole gap is closed.
    EXPECT_EQ(right.getOffset({3000, 500}, {{520, 0}}), Vec2());
    EXPECT_EQ(right.getOffset({3000, 500}, {{300, 0}, {400, 0}, {900, 0}}), Vec2(100, 0));
    // Title 2 works on the height alone: 500 - 750 = -250.
    EXPECT_EQ(ScrollRule(2, {500, 500}, reach).getOffset({0, 2000}, {{0, 400}, {0, 750}}), Vec2(0, -250));
}

TEST(BiasedDraw, NarrowsWhileThePlayerOnlyDrawsAndWidensAfterAMove)
{
    tarv::MathTools::setTimeSeed(7);
    BiasedDraw draw;
    const auto rankNearKing = [&] { return CardCodes::getCardValue(draw.drawNumber({13})); };
    std::set<int> afterMoves;
    for (int count = 0; count < 500; ++count) {
        // The reset before each draw keeps the range wide: every rank but the king itself turns
        // up.
        draw.resetHelp();
        afterMoves.insert(rankNearKing());
    }
    EXPECT_THAT(afterMoves, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));

    std::map<int, int> counts;
    int run = 0;
    for (int count = 0, last = 0; count < 20000; ++count) {
        const int rank = rankNearKing();
        // exchange hands back the previous rank while storing the new one, so run counts equal
        // ranks in a row.
        run = rank == std::exchange(last, rank) ? run + 1 : 1;
        ASSERT_LE(run, 5);
        ++counts[rank];
    }
    // Without resets the draw narrows to the ranks within two steps of the king, going round past
    // it to 1 and 2. Four equal shares of 20000 draws are 5000 each.
    for (const int rank : {11, 12, 1, 2})
        EXPECT_NEAR(counts[rank], 5000, 300) << rank;
}

} // namespace
