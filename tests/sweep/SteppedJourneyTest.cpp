#include "support/GameTest.h"
#include "sweep/Journey.h"

namespace {

constexpr int kHardLevel = 530;
/// With it the journey loses the hard level 24 times before it wins it.
constexpr int kUnluckySeed = 134;
/// Far more than a step of one level once had screens for.
constexpr int kManyGames = 20;

/// A long journey is taken a level at a time, for what is measured between the levels.
class SteppedJourney : public GameTest
{
protected:
    SteppedJourney()
    {
        options.seed = kUnluckySeed;
        givenPlayerAt(kHardLevel, 1'000'000);
    }
};

// Each step goes on where the last stopped, as if the journey had never stopped, and one hard level does not end it.
TEST_F(SteppedJourney, PlaysALevelThatItKeepsLosingUntilItIsWonAndGoesOn)
{
    sweep::JourneyResult result;
    sweep::Journey journey(options, result);
    // The first step only finds where the player is.
    journey.travel({.level = kHardLevel, .mostHarvests = 1000});
    journey.travel({.level = kHardLevel + 1, .mostHarvests = 1000});
    ASSERT_FALSE(result.fault) << result.fault.text.data();
    EXPECT_EQ(result.level, kHardLevel + 1);
    EXPECT_GE(result.games, kManyGames) << "The level is no longer lost often enough to show anything";

    journey.travel({.level = kHardLevel + 2, .mostHarvests = 1000});
    EXPECT_FALSE(result.fault) << result.fault.text.data();
    EXPECT_EQ(result.level, kHardLevel + 2);
}

} // namespace
