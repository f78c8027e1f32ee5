/*
 * Checks that a reward the player has seen is not lost if the game is killed in the background.
 * Each case brings a screen to the point where the purse in memory is ahead of the stored one,
 * sends the game away and then reads the database itself. What is stored must equal what was
 * shown. The last test does the same for coins won on a board.
 */
#include "engine/scene/View.h"
#include "screens/level/LevelScreenTest.h"
#include "screens/rewards/RewardTest.h"
#include "screens/rewards/daily/UIDailyBouns.h"
#include "screens/rewards/free/UIFreeLottery.h"
#include "screens/rewards/lottery/UILottery.h"
#include "support/StoredRecord.h"

#include <json/value.h>

using namespace engine;

namespace {

/// What a killed game would find of the guest's purse.
Purse storedPurse(const std::string& dataFolder)
{
    const Json::Value record = storedRecord(dataFolder + "/store.db", "userdata");
    // Before the first save there is no record, and the empty purse then differs from any purse
    // that holds something.
    if (record.isNull())
        return {};
    return {record["m_nCurrentCoin"].asInt64(), record["m_nCurrentDiamond"].asInt64(), record["m_nFreeCount"].asInt(),
            record["m_nCurrentWildCount"].asInt(), record["m_nCurrentVolcanicCount"].asInt()};
}

// Declared ahead because Background takes a Reward as its parameter while Reward's function takes
// a Background.
struct Reward;

// Makes protected helpers of the base classes public, since the functions in the table below are
// not members and could not call them otherwise.
class Background : public RewardTest, public testing::WithParamInterface<Reward>
{
public:
    using Driver::press;
    using Driver::tap;
    using Driver::until;
    using Driver::wait;
    using GameTest::run;
    using GameTest::start;
    using GameTest::startWithDialog;
};

/// A screen that credits a reward some time before the game saves it.
struct Reward
{
    const char* name;
    int stage;
    /// From the start of the game until the reward is shown.
    std::function<void(Background&)> show;
};

const Reward Rewards[] = {
    {.name = "DailyBonus",
     .stage = 100,
     .show =
         [](Background& game) {
             game.startWithDialog(UIDailyBouns::create);
             game.press("Button_Claim");
         }},
    {.name = "CoinPickAfterAVideo",
     .stage = 20,
     .show =
         [](Background& game) {
             game.startWithDialog(UIFreeLottery::create);
             game.tap(view().frameSize().center());
         }},
    {.name = "CardFlipLottery",
     .stage = 8,
     .show =
         [](Background& game) {
             game.startWithDialog(UILottery::create);
             game.wait(1);
             for (int card = 1; card <= 16; ++card)
                 game.press("Card_" + std::to_string(card));
         }},
    {.name = "Harvest",
     .stage = 31,
     .show =
         [](Background& game) {
             game.start();
             game.until("UISelectLevel");
             game.press("Button_Reward");
             game.until("UIHarvest");
             game.press("Button_Collect");
         }},
};

} // namespace

TEST_P(Background, KeepsARewardThatWasShownButNotYetSaved)
{
    const Reward& reward = GetParam();
    givenPlayerAt(reward.stage, [](UserData& player) {
        player.addCurrentCoin(1000);
        player.addLifeCount(-player.getLifeCount());
        player.setLastClumRewardDay();
    });
    reward.show(*this);
    // Without this gap between memory and store the comparison at the end would prove nothing.
    waitFor([&] { return purse() != storedPurse(options.data); }, "a reward that is not saved yet");

    const Purse shown = purse();
    away(1);
    EXPECT_EQ(storedPurse(options.data), shown);
}

// The name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rewards, Background, testing::ValuesIn(Rewards),
                         [](const auto& info) { return info.param.name; });

using LevelInPlay = LevelScreenTest;

TEST_F(LevelInPlay, KeepsTheCoinsOfAStreak)
{
    play(descending("HDH"));
    tapCards(1, 2);
    const long long shown = player().getCurrentCoin();
    // If the coins were already stored, going away would have nothing left to save and the test
    // would pass for no reason.
    ASSERT_NE(storedPurse(options.data).coins, shown);

    away(1);
    EXPECT_EQ(storedPurse(options.data).coins, shown);
}
