/*
 * Tests the arithmetic behind the level's display without opening a screen: how a shown number
 * rolls to its target, how scores become stars and a bar position, and how streak rewards are
 * read, chosen and doubled. Plain values go in and come out; the last test fixes the random seed
 * to keep its shares repeatable.
 */
#include "core/math/MathTools.h"
#include "screens/level/hud/BatterRewardInfo.h"
#include "screens/level/hud/RollingNumber.h"
#include "screens/level/hud/StarThresholds.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

constexpr float kFrame = 1.0f / 60;

int framesToArrive(RollingNumber number)
{
    int frames = 0;
    // The cap makes a number that never arrives fail the test instead of hanging it.
    for (; number.isRolling() && frames < 1000; ++frames)
        number.advance(kFrame);
    return frames;
}

TEST(RollingNumber, ArrivesExactlyInItsTimeOrByOnesBeforeThat)
{
    struct Case
    {
        long long from, to;
        int mostFrames;
    };
    // A roll takes one second, 60 frames, with one more allowed for rounding in the summed frame
    // times. Shorter distances go by ones, so 10 to 3 takes at most 7 frames.
    for (const auto [from, to, mostFrames] :
         {Case{0, 1, 1}, {10, 3, 7}, {0, 6000, 61}, {6000, 0, 61}, {1, 9'000'000'000'000'000'001, 61}}) {
        RollingNumber number(1, RollingNumber::Steps::RoundDown);
        number.set(from, false);
        number.set(to, true);
        EXPECT_THAT(framesToArrive(number), testing::AllOf(testing::Le(mostFrames), testing::Ge(mostFrames - 1))) << to;
    }
}

TEST(RollingNumber, AddingStopsAtZero)
{
    RollingNumber number(1, RollingNumber::Steps::RoundDown);
    number.set(50, false);
    number.add(-80);
    number.advance(5);
    EXPECT_EQ(number.shown(), 0);
}

TEST(StarThresholds, FollowFromTheCardCount)
{
    StarThresholds stars;
    stars.deriveFrom(2);
    EXPECT_EQ(stars.starsFor(224), 0);
    EXPECT_EQ(stars.starsFor(225), 1);
    EXPECT_EQ(stars.percentFor(225), 25);
    EXPECT_EQ(stars.starsFor(5000), 3);
    EXPECT_EQ(stars.percentFor(900), 100);

    stars.deriveFrom(0);
    EXPECT_EQ(stars.starsFor(261), 2);
    EXPECT_EQ(stars.starsFor(262), 3);
}

TEST(StarThresholds, AShortListRepeatsItsLastScore)
{
    StarThresholds stars;
    stars.read("100,200.9");
    EXPECT_EQ(stars.starsFor(150), 1);
    // The stars sit at 25, 50 and 100 percent. 150 is halfway from 100 to 200, hence 37.5; at 200,
    // with its fraction cut off, the second and the repeated third score are reached together.
    EXPECT_EQ(stars.percentFor(150), 37.5f);
    EXPECT_EQ(stars.starsFor(200), 3);
    EXPECT_EQ(stars.percentFor(200), 100);
}

TEST(StarThresholds, AbsurdScoresInALevelFileKeepTheBarInBounds)
{
    StarThresholds stars;
    stars.read("-5,1e30");
    // A first score of -5 is already reached at 0, and against 1e30 a score of 1000 hardly moves
    // the bar from 25.
    EXPECT_EQ(stars.starsFor(0), 1);
    EXPECT_NEAR(stars.percentFor(1000), 25, 0.01f);
}

TEST(BatterRewardInfo, DoublesWhenNoTwoCardsDifferInColour)
{
    const PokerAboutInfos heart(WildPorkType::None, CARD_COLOR::Heart, 1, 1);
    const PokerAboutInfos diamond(WildPorkType::None, CARD_COLOR::Diamond, 1, 14);
    const PokerAboutInfos club(WildPorkType::None, CARD_COLOR::Club, 1, 40);
    const PokerAboutInfos anySuit(WildPorkType::AnySuit, CARD_COLOR::None, 5, 0);
    const PokerAboutInfos anyBlack(WildPorkType::Black, CARD_COLOR::NoSuit, Rank::Any, 0);
    const std::vector<std::pair<CardValues, int>> cases{
        {{}, 1},
        {{anySuit}, 2},
        {{heart, anySuit, diamond}, 2},
        {{heart, club}, 1},
        {{club, anyBlack}, 2},
        {{anyBlack, anySuit, heart}, 1},
    };
    // In the last case the any-suit card sits between black and red and must not hide that they
    // differ.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        BatterRewardInfo reward(1);
        reward.getPokerAboutInfos() = cases[i].first;
        EXPECT_EQ(reward.getRewardRate(), cases[i].second) << "case " << i;
    }
}

TEST(BatterRewards, OnlyATokensLetterCounts)
{
    BatterRewards rewards;
    rewards.read("C9,A1,B2");
    EXPECT_EQ(rewards.at(0).getBatterRewardType(), BatterRewardType::WildColorCard);
    EXPECT_EQ(rewards.at(0).getBatterCount(), 6);
    EXPECT_EQ(rewards.at(1).getBatterCount(), 4);
    EXPECT_EQ(rewards.at(2).getBatterCount(), 5);
    EXPECT_EQ(rewards.at(7).getID(), 8);
}

TEST(BatterRewards, TheUsualListsPayCoinsOnceAndThenMostlyExtraCards)
{
    tarv::MathTools::setTimeSeed(7);
    std::set<int> coinPlaces;
    std::map<BatterRewardType, int> later;
    for (int level = 0; level < 100; ++level) {
        BatterRewards rewards;
        rewards.read("");
        for (int i = 0; i < 13; ++i) {
            const BatterRewardType type = rewards.at(i).getBatterRewardType();
            if (type == BatterRewardType::Coins)
                coinPlaces.insert(i);
            // From the fourth place on there are 10 rewards a level, 1000 in all, so 300 is a
            // share of 30 percent.
            later[type] += i >= 3;
        }
    }
    EXPECT_THAT(coinPlaces, testing::ElementsAre(0, 1, 2));
    EXPECT_NEAR(later[BatterRewardType::WildColorCard], 300, 50);
}

} // namespace
