/*
 * Plays the main map: choosing levels, turning pages, the bars with their badges and counters,
 * newly unlocked buttons and the harvest. A test usually starts from a save at a given stage, or
 * sets the player as a finished level would and calls returnToMap, since the map acts on that
 * state when it is entered. Dialogs then come one after another, and the tests check their order
 * by waiting for the name of the one in front. Many also press keys or buttons while something is
 * running, to show that such input is dropped.
 */
#include "MapTest.h"
#include "board/data/GamePlayData.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "progress/pets/PetManager.h"
#include "screens/map/harvest/UIHarvestVedio.h"

#include <algorithm>
#include <set>

using engine::notifications;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class MainMap : public MapTest
{
protected:
    std::vector<std::string> openButtons() const
    {
        // Keeps the order of the list, which the checks with ElementsAre depend on.
        std::vector<std::string> open;
        for (const std::string name : {"Reward", "Task", "Free", "Pets", "Slot", "Libra"}) {
            if (isShown("Button_" + name))
                open.push_back(name);
        }
        return open;
    }

    /// As the win dialog's "Next" leaves things.
    static void winAndGoOn(int level)
    {
        // All three values belong together, and they take effect when the map is next entered, so
        // a call to returnToMap has to follow.
        player().setCurrentSelectLevel(level);
        player().setActiveStage(level);
        player().setIsWillGotoNextLevel(true);
    }

    bool isOnScreen(int level) const
    {
        const engine::Rect frame{{}, engine::view().frameSize()};
        // The level must be on the page being shown, since the pointer to its button is used
        // without a check.
        return frame.contains(centerPixel(*map().getButtonWithLevel(level)));
    }

    void collectHarvest()
    {
        press("Button_Reward");
        until("UIHarvest");
        // The back key must not close the harvest: the button pressed two lines later is still
        // needed. Callers wait for the coins themselves.
        back();
        keepShot("harvest");
        press("Button_Collect");
    }
};

// Levels

TEST_F(MainMap, TheAvatarHopsToAnOpenLevelAndASecondPressIsDropped)
{
    startAtStage(4);
    // Level 5 is not open at stage 4, so nothing may happen.
    run("level 5");
    wait(2);
    EXPECT_EQ(frontName(), "UISelectLevel");

    run("level 2");
    // The avatar is already on its way to level 2, and the dialog that opens in the end must be
    // that of level 2.
    run("level 3");
    wait(0.3f);
    EXPECT_EQ(frontName(), "UISelectLevel");
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "2");

    back();
    until("UISelectLevel");
    // The avatar already stands on level 2, so its dialog opens at once and no waiting is needed.
    run("level 2");
    EXPECT_EQ(frontName(), "UIGameReady");
}

// The hop still runs in the frame in which the map is left, and must not open its level's dialog over the next screen.
TEST_F(MainMap, LeavingAsTheAvatarLandsOpensNoLevelOverTheNextScreen)
{
    startAtStage(40);
    // Returns how many frames pass between choosing a level and the map losing the front, which is
    // the length of the hop.
    const auto hop = [this](int level) {
        run("level " + std::to_string(level));
        int frames = 0;
        for (; frontName() == "UISelectLevel"; ++frames)
            step();
        until("UIGameReady");
        return frames;
    };
    // The way back is as long as the way there.
    hop(36);
    back();
    until("UISelectLevel");
    // Measures the hop from 36 to 38, to time a touch during the equal hop from 38 back to 36.
    const int frames = hop(38);
    back();
    until("UISelectLevel");

    run("level 36");
    // The touch ends in the frame before the one in which the avatar lands.
    // The touch ends in the frame before the one in which the avatar lands.
    wait(static_cast<float>(frames - 2) / kFramesPerSecond);
    const engine::Vec2 slot = centerPixel(locate("Button_Slot"));
    // Sent as two single touch events, so that the release falls on a chosen frame.
    touch(engine::TouchPhase::Began, slot);
    touch(engine::TouchPhase::Ended, slot);
    std::set<std::string> fronts;
    // The condition also notes the screen in front each time it is tested, so a level dialog that
    // appears only briefly is still caught.
    waitFor([&] { return fronts.insert(frontName()), frontName() == "UISlotMachine" && isReady(); },
            "the slot machine");
    EXPECT_THAT(fronts, Not(Contains("UIGameReady")));
}

TEST_F(MainMap, AFarLevelIsReachedByDragging)
{
    startAtStage(100);
    EXPECT_TRUE(isOnScreen(100));
    // Level 7 starts out of sight, so the map has to be dragged before it can be pressed.
    EXPECT_FALSE(isOnScreen(7));
    run("level 7");
    until("UIGameReady", 2);
    EXPECT_EQ(text("Label_Level"), "7");
}

TEST_F(MainMap, TheGiftOpensTheLotteryAndThenTheLevel)
{
    startAtStage(8);
    run("level 8");
    until("UILottery");
    // The next gift has moved from level 8 to 16 before the lottery is closed.
    EXPECT_EQ(player().getLotteryLevel(), 16);
    frontAs<GameDialog>().close();
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "8");
}

TEST_F(MainMap, TheSignsTurnThePageAndTheAvatarWaitsOnTheSideOfItsLevel)
{
    startAtStage(201);
    // Level 201 is the first of page 2, so the sign leads to page 1, which ends with level 200.
    press("Button_SceneBefore");
    until("UINext");
    until("UISelectLevel");
    EXPECT_EQ(player().getNowSelectScene(), 1);
    EXPECT_TRUE(isOnScreen(200));
    // The avatar's own level is on the next page, so it waits to the right of level 200 instead of
    // standing on it.
    EXPECT_GT(locate("select_sprite").x(), map().getButtonWithLevel(200)->x());

    press("Button_SceneAfter");
    until("UINext");
    until("UISelectLevel");
    EXPECT_TRUE(isOnScreen(201));
    EXPECT_EQ(locate("select_sprite").x(), map().getButtonWithLevel(201)->x());
}

TEST_F(MainMap, NextAfterAPagesLastLevelTurnsThePageAndRipensTheHarvest)
{
    // The harvest timer is reset first, so a ripe harvest at the end can only come from turning
    // the page.
    startAtStage(450, [](UserData& player) { player.resetHarvestTime(); });
    winAndGoOn(450);
    returnToMap();
    wait(4);
    // The map stays in front: level 451 is selected, but its dialog does not open by itself.
    EXPECT_EQ(frontName(), "UISelectLevel");
    EXPECT_EQ(player().getCurrentSelectLevel(), 451);
    EXPECT_TRUE(isOnScreen(451));
    EXPECT_THAT(takeSounds(), Contains(Sound::NewFarm));
    EXPECT_EQ(text("Button_Reward"), "Harvest!");
}

TEST_F(MainMap, TheLastLevelOfAllLeadsNowhere)
{
    // Stage 3451 lies past the last level, 3450, and the map has to show that last level instead.
    startAtStage(3451);
    EXPECT_TRUE(isOnScreen(3450));
    winAndGoOn(3450);
    returnToMap();
    wait(4);
    EXPECT_EQ(frontName(), "UISelectLevel");
    EXPECT_EQ(player().getNowSelectScene(), 14);
}

TEST_F(MainMap, AfterALevelTheTasksComeBeforeTheNextOne)
{
    startAtStage(12);
    winAndGoOn(12);
    GamePlayData::getInstance()->setIsShowTask(true);
    returnToMap();
    until("UITask");
    wait(3);
    // The move to level 13 has to wait for as long as the tasks are open, here at least 3 seconds.
    EXPECT_EQ(player().getCurrentSelectLevel(), 12);
    EXPECT_THAT(takeSounds(), Contains(Sound::NewStage));
    press("Button_Close");
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "13");
}

TEST_F(MainMap, ReplayingALevelLeadsOverTheMapToItsDialog)
{
    // A fixed seed makes the deal repeatable, since the test depends on the level being won.
    options.seed = 1;
    startOnMap();
    run("level 1");
    until("UIGameReady");
    press("Button_Retry");
    ASSERT_EQ(run("autoplay buy")["result"], "won");
    until("UIGameWin");
    wait(10);
    press("Button_Replay");
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "1");
    // The win has opened level 2, and replaying level 1 does not change that.
    EXPECT_EQ(player().getActiveStage(), 2);
}

TEST_F(MainMap, QuittingALevelFromItsSettingsLeadsBack)
{
    startAtStage(2);
    run("level 2");
    until("UIGameReady");
    press("Button_Retry");
    until("GameQuillacre");
    back();
    until("UIGameSetting2");
    keepShot("settings-in-level");
    press("Button_Resume");
    until("GameQuillacre", 0.1f);

    // The first visit to the settings resumes the level; the second one leaves it, which takes a
    // further confirmation.
    back();
    until("UIGameSetting2");
    press("Button_Quit");
    until("UIGamePause");
    press("Button_Yes");
    until("UISelectLevel");
    EXPECT_EQ(player().getActiveStage(), 2);
}

// Bars

TEST_F(MainMap, EveryButtonLeadsWhereItShould)
{
    startAtStage(200);
    keepShot("map");
    for (const auto& [button, dialog] : {std::pair{"Image_Coin_Bg", "UIShop"},
                                         {"Button_BuyCoin", "UIShop"},
                                         {"Button_BuyDiamond", "UIBuyDiamond"},
                                         {"Button_Pets", "UIPets"},
                                         {"Button_Task", "UITask"},
                                         {"Button_Free", "UIFree"}}) {
        press(button);
        until(dialog, 5);
        frontAs<GameDialog>().close();
        until("UISelectLevel");
        // Gives the map time to take input again before the next button is pressed.
        wait(0.3f);
    }
    // Kept out of the loop, which closes what it opens as a GameDialog and then expects the map.
    press("Button_Slot");
    until("UISlotMachine");
}

TEST_F(MainMap, BadgesShowWhatIsWaiting)
{
    // With 19 diamonds the slot machine has no badge. The one added below makes 20, and the badge
    // appears.
    startAtStage(35, [](UserData& player) { player.addCurrentDiamond(19); });
    EXPECT_FALSE(isShown("Button_Slot/Image_remind"));
    EXPECT_FALSE(isShown("Button_Pets/Image_remind"));
    EXPECT_FALSE(isShown("Button_Task/Image_remind"));
    EXPECT_TRUE(isShown("Button_Free/Image_remind"));

    player().addCurrentDiamond(1);
    PetManager::getInstance()->initWithJson(
        "0,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // After twelve videos the badge on the free rewards goes out.
    for (int video = 0; video < 12; ++video)
        player().addShowRewardVedioCount();
    // The map is entered again so that the badges are worked out from the changed state.
    returnToMap();
    EXPECT_TRUE(isShown("Button_Slot/Image_remind"));
    EXPECT_TRUE(isShown("Button_Pets/Image_remind"));
    EXPECT_FALSE(isShown("Button_Free/Image_remind"));

    map().setButtonUnlockLanguage(static_cast<engine::Button*>(&locate("Button_Pets")));
    EXPECT_EQ(text("Button_Pets/LevelPropt"), "Level 30");
    EXPECT_FALSE(isShown("Button_Pets/Image_remind"));
}

TEST_F(MainMap, CountersRollExactlyBeyondThirtyTwoBitsAndTickTogether)
{
    startOnMap();
    takeSounds();
    // Each part still fits a signed 32-bit integer, but the sum does not: 3 times 2,000,000,001
    // and the 5,000 at the start make 6,000,005,003.
    for (int i = 0; i < 3; ++i)
        player().addCurrentCoin(2'000'000'001);
    player().addCurrentDiamond(1'234'567);
    notifications().post(CommonData::m_sMessageUpCoin, this);
    notifications().post(CommonData::m_sMessageUpDiamond, this);
    wait(1.25f);
    // About halfway through the roll the counter shows half the sum.
    EXPECT_THAT(text("Label_Coin"), testing::StartsWith("3,000,0"));
    wait(1.3f);
    EXPECT_EQ(text("Label_Coin"), "6,000,005,003");
    EXPECT_EQ(text("Label_Diamond"), "1,234,567");
    EXPECT_EQ(static_cast<engine::Text&>(locate("Label_Diamond")).style().fontSize, 48);
    // Both counters roll at the same time, yet no more than four ticks are heard for the two of
    // them.
    EXPECT_THAT(takeSounds(), Contains(Sound::CounterTick).Times(testing::AnyOf(3, 4)));

    player().addCurrentCoin(-1);
    notifications().post(CommonData::m_sMessageUpCoin, this);
    wait(0.1f);
    EXPECT_EQ(text("Label_Coin"), "6,000,005,002");

    wait(1);
    takeSounds();
    player().addCurrentCoin(998);
    // Posted without a sender, the message sets the counter at once, with no roll and no tick.
    notifications().post(CommonData::m_sMessageUpCoin);
    EXPECT_EQ(text("Label_Coin"), "6,000,006,000");
    wait(1);
    EXPECT_THAT(takeSounds(), IsEmpty());
}

// Unlocks

TEST_F(MainMap, OnlyTheNewestButtonIsCelebratedAndOnlyOnce)
{
    givenPlayer([](UserData& player) {
        advanceTo(player, 40);
        // Marks the buttons as not yet celebrated. At level 40 that concerns the slot machine
        // alone, and the older buttons are simply there.
        player.setShowOpenButtonLevel(0);
    });
    start();
    // Goes on as soon as the map is in front, to catch the celebration while it is still running.
    awaitMap();
    wait(2);
    keepShot("unlock");
    EXPECT_THAT(openButtons(), ElementsAre("Reward", "Task", "Free", "Pets"));
    back();
    EXPECT_FALSE(engine::stage().isQuitting());
    until("UISelectLevel", 2);
    EXPECT_TRUE(isShown("Button_Slot"));

    returnToMap();
    EXPECT_THAT(openButtons(), ElementsAre("Reward", "Task", "Free", "Pets", "Slot"));
}

TEST_F(MainMap, TheDailyBonusComesFirstFromLevelFifteenAndNeedsTheNetwork)
{
    options.offline = false;
    // Two runs must reach the map with no bonus in the way: this one at level 14, and the next at
    // level 15 but offline.
    inEarlierRun([&] {
        startAtStage(14);
        advanceTo(player(), 15);
        player().savaData();
    });
    inEarlierRun([&] {
        options.offline = true;
        startOnMap();
    });
    start();
    until("UIDailyBouns");
    press("Button_Claim");
    until("UISelectLevel");
    wait(0.3f);
    EXPECT_THAT(openButtons(), ElementsAre("Reward", "Task"));
}

// The harvest

TEST_F(MainMap, LevelSixTeachesTheHarvestBeforeTheGameGoesOn)
{
    startAtStage(5);
    EXPECT_THAT(openButtons(), IsEmpty());
    winAndGoOn(5);
    returnToMap();
    until("UISelectLevel");
    wait(1);
    keepShot("harvest-tutorial");
    // The tutorial allows nothing but the harvest, so neither the settings nor a level may open.
    press("Button_Seting");
    run("level 5");
    wait(2);
    ASSERT_EQ(frontName(), "UISelectLevel");

    collectHarvest();
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "6");
    // The harvest at this stage pays 2,460, on top of the 5,000 at the start.
    EXPECT_EQ(player().getCurrentCoin(), 5000 + 2460);
}

TEST_F(MainMap, TheHarvestTutorialAlwaysHasAHarvest)
{
    // The timer is reset, so the harvest would not be ripe, but the tutorial has to offer one all
    // the same.
    startAtStage(6, [](UserData& player) {
        player.setShowOpenButtonLevel(0);
        player.resetHarvestTime();
    });
    wait(0.1f);
    collectHarvest();
    until("UISelectLevel");
    wait(0.3f);
    // Opening the settings proves that the tutorial has let go of the input.
    openSettings();
}

TEST_F(MainMap, TheHarvestPaysOnceIsSavedAndRipensAgainInTwoHours)
{
    givenPlayer([](UserData& player) { advanceTo(player, 31); });
    inEarlierRun([&] {
        startOnMap();
        collectHarvest();
        // Posts the harvest message a second time during the flight. The coins must still be paid
        // and reported once.
        notifications().post(CommonData::m_sMessageHarvest);
        wait(0.6f);
        keepShot("harvest-flight");
        back();
        EXPECT_FALSE(engine::stage().isQuitting());
        // The counter keeps the old sum until the coins have landed.
        EXPECT_EQ(text("Label_Coin"), "5,000");
        until("UISelectLevel");
        wait(3);
        EXPECT_EQ(text("Label_Coin"), "7,580");
        EXPECT_THAT(javaCalls, Contains("bonus_Umeng(2580, 3)").Times(1));
    });

    startOnMap();
    // The test calls no save itself, so the 2,580 are here because collecting stored them.
    EXPECT_EQ(player().getCurrentCoin(), 7580);
    EXPECT_EQ(player().getLifeCount(), 5);
    EXPECT_THAT(text("Button_Reward"), testing::StartsWith("01:59:"));
    // Pressing an unripe harvest opens nothing. After 7,200 seconds away, which is two hours, the
    // same button works.
    press("Button_Reward");
    wait(1);
    ASSERT_EQ(frontName(), "UISelectLevel");
    away(7200);
    wait(0.5f);
    EXPECT_EQ(text("Button_Reward"), "Harvest!");
    press("Button_Reward");
    until("UIHarvest");
    EXPECT_EQ(text("Label_PlantCoinCount"), "150");
}

TEST_F(MainMap, TheVideoHarvestCountsTheVideoAndHasTheMapPay)
{
    startAtStage(6);
    open(UIHarvestVedio::create(2050));
    // The dialog shows twice the amount it was given, 2 times 2,050.
    EXPECT_EQ(text("Label_Coin"), "+4,100");
    keepShot("harvest-video");
    run("answer video yes");
    press("Button_Watch");
    until("UISelectLevel");
    EXPECT_EQ(player().getPlayRewardAdsCount(), 1);
    // The map pays its own 2,460, the sum due at this stage, and not the amount the dialog was
    // opened with.
    EXPECT_EQ(player().getCurrentCoin(), 5000 + 2460);
}

} // namespace
