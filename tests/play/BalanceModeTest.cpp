/*
 * Plays the balance mode through simulated input, from a prepared player record over the main map
 * to the balance map, its stages, gifts and top bars. Where saving matters, the play happens
 * inside inEarlierRun and startEmpty then begins another run, so the final checks read what was
 * stored. The helpers wait for a named screen before they press its buttons, and each leaves the
 * game at the screen the next one expects.
 */
#include "core/text/StringTools.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/map/UINext.h"
#include "screens/map/balance/UILevelLibra.h"
#include "support/GameTest.h"

#include <json/value.h>

#include <set>

using namespace engine;
using LibraStrip::kLastStage;

namespace {

constexpr int kCoins = 1'000'000;

/// The whole game, from the loading screen over the main map to the balance map.
class BalanceModeTest : public GameTest
{
protected:
    /// The gifts up to `stage` have been claimed.
    void givenStage(int stage, const std::function<void(UserData&)>& more = {})
    {
        options.seed = 1;
        givenPlayer([&](UserData& player) {
            advanceTo(player, CommonData::m_nUnlockLibraLevel);
            player.setShowOpenButtonLevel(CommonData::m_nUnlockLibraLevel + 1);
            player.setLastClumRewardDay();
            // Only the difference is added, so the balance is exactly kCoins whatever the player
            // began with. The loss test relies on this to see that the entry was paid.
            player.addCurrentCoin(kCoins - static_cast<int>(player.getCurrentCoin()));
            // Takes the stage before the one to be played: with givenStage(27) this is 26, and the
            // loss test reads 27 back as the active stage.
            player.setActiveLibraStage(stage - 1);
            player.setCurrentLibraStage(stage);
            // Each call moves on to the next gift, so the loop ends at the first one beyond the
            // stage. For stage 4 that is the gift at 5, which is still to be claimed.
            while (player.getLibraCanGetGiftLevel() <= stage)
                player.addLibraCanGetGiftLevel();
            // Runs last so that a test can override the values above, as the gift test does with
            // the active stage.
            if (more)
                more(player);
        });
    }

    void enterMap()
    {
        start();
        until("UISelectLevel");
        press("Button_Libra");
        until("UILevelLibra");
    }

    UILevelLibra& map() const { return frontAs<UILevelLibra>(); }
    Node& marker() const { return *map().find("select_sprite"); }
    void pressStage(int stage) { run("level " + std::to_string(stage)); }

    /// So many times up the map, or down, letting it come to rest after each.
    void flick(int times)
    {
        for (int flicks = 0; flicks < std::abs(times); ++flicks) {
            // The drag starts at half of the 720 pixel height and covers 260 pixels either way.
            drag({260, 360}, {260, times > 0 ? 620.0f : 100.0f});
            wait(1.6f);
        }
    }

    void dismiss(const std::string& dialog)
    {
        until(dialog);
        press("Button_Close");
        until("UILevelLibra");
    }

    void startStage()
    {
        until("UIGameLibraReady");
        press("Button_Retry");
        until("GameQuillacre");
    }

    void awaitResult(const std::string& dialog)
    {
        until(dialog);
        wait(6);
    }

    /// The greedy player ignores the scale, so it may take a few games.
    void winStage()
    {
        // Replay after a loss leads back to the ready dialog that startStage waits for, so the
        // loop can go round again. The limit turns a run of bad luck into a failure instead of an
        // endless test.
        for (int games = 0; games < 40; ++games) {
            startStage();
            if (run("autoplay buy")["result"] == "won")
                return awaitResult("UIGameWin");
            awaitResult("UIGameEnd");
            press("Button_Replay");
        }
        throw drive::Failure("No game was won");
    }

    void loseStage()
    {
        startStage();
        // Drawing the whole stock without playing a card makes the loss certain, whatever was
        // dealt.
        while (state()["stock"].asInt() > 0) {
            run("stock");
            until("GameQuillacre");
        }
        wait(2);
        press("Button_GameEnd");
        awaitResult("UIGameEnd");
    }
};

TEST_F(BalanceModeTest, AWinUnlocksTheNextStageAndTheMarkerJumpsThere)
{
    givenStage(1);
    inEarlierRun([&] {
        enterMap();
        // Stage 2 is still locked and must open nothing. A dialog here would stand between the
        // next press and the map.
        pressStage(2);
        wait(1.5f);
        pressStage(1);
        winStage();
        press("Button_Next");
        dismiss("UIGameLibraReady");
        EXPECT_EQ(marker().userNumber(), 2);
        EXPECT_TRUE(map().getButtonWithLevel(1)->renderer()->childByName("Star0")->isVisible());
        back();
        until("UITask");
    });
    startEmpty();
    EXPECT_EQ(player().getActiveLibraStage(), 2);
    EXPECT_GE(player().getHeightLibraStarCount(1), 1);
    // A win in this mode must leave the progress on the main map where it was.
    EXPECT_EQ(player().getActiveStage(), CommonData::m_nUnlockLibraLevel);
}

TEST_F(BalanceModeTest, ALossCostsTheEntryAndTheMapStillAnswersAfterReplay)
{
    givenStage(27);
    inEarlierRun([&] {
        enterMap();
        pressStage(27);
        loseStage();
        press("Button_Replay");
        dismiss("UIGameLibraReady");
        pressStage(26);
        dismiss("UIGameLibraReady");
        flick(6);
        // Only stages on the pages now loaded have a button. After six flicks the page with stage
        // 26 has been put to other use, so the lookup gives null.
        EXPECT_EQ(map().getButtonWithLevel(26), nullptr);
    });
    startEmpty();
    EXPECT_EQ(player().getActiveLibraStage(), 27);
    EXPECT_EQ(player().getHeightLibraStarCount(27), 0);
    EXPECT_LT(player().getCurrentCoin(), kCoins);
}

TEST_F(BalanceModeTest, TheMapEndsAtTheLastStageWithNoGiftBeyond)
{
    givenStage(kLastStage);
    startEmpty();
    // Asks for the stage after the last one. The map must offer the last stage again instead of
    // stepping beyond it.
    player().setIsWillGotoNextLevel(true);
    UINext::open(NEXT_SCENE::LibraMap);
    dismiss("UIGameLibraReady");
    EXPECT_EQ(player().getCurrentLibraStage(), kLastStage);

    flick(2);
    const Node* last = map().getButtonWithLevel(kLastStage);
    // Design heights are measured from the bottom of 1536 units and pixels from the top of 720, so
    // 519 becomes 720 - 243.3 = 476.7. The two flicks before must not move the map past this end.
    EXPECT_NEAR(centerPixel(*last).y, 720 * (1 - 519 / 1536.0), 1);
    EXPECT_FALSE(map().find("Gift")->isVisible());
    pressStage(kLastStage - 1);
    until("UIGameLibraReady");
}

TEST_F(BalanceModeTest, RecycledPagesAnswerAndBringTheMarkerBack)
{
    // The page that ends up as the first starts out as the one above this stage's, with every button locked.
    givenStage(83);
    enterMap();
    flick(-12);
    EXPECT_NEAR(centerPixel(*map().getButtonWithLevel(1)).y, 720 * (1 - 547 / 1536.0), 1);
    EXPECT_NE(map().getButtonWithLevel(42), nullptr);
    EXPECT_EQ(map().getButtonWithLevel(43), nullptr);
    // The marker belongs to stage 83, whose page is no longer loaded, so it is hidden until a
    // press brings it to a stage in sight.
    EXPECT_FALSE(marker().isVisible());

    for (const int stage : {1, 2, 3, 4, 5, 6}) {
        pressStage(stage);
        dismiss("UIGameLibraReady");
        EXPECT_TRUE(marker().isVisible());
        EXPECT_NEAR(centerPixel(marker()).x, centerPixel(*map().getButtonWithLevel(stage)).x, 1);
    }
}

TEST_F(BalanceModeTest, AGiftOpensOnceAndTheNextCanBePreviewed)
{
    // Opens stage 5 while the player still stands on 4, with the gift at 5 unclaimed.
    givenStage(4, [](UserData& player) { player.setActiveLibraStage(4); });
    inEarlierRun([&] {
        enterMap();
        const long long coins = player().getCurrentCoin();
        pressStage(5);
        wait(0.7f);
        // Pressed again 0.2 seconds after the marker's half-second move. A single claim must still
        // lead back to the map, so the gift may not open twice.
        pressStage(5);
        until("UILibraGiftReward");
        press("Button_Claim");
        until("UILevelLibra");
        wait(0.5f);
        EXPECT_GT(player().getCurrentCoin(), coins);
        EXPECT_EQ(text("Label_Coin"), tarv::StringTools::toThousandPlaceString(player().getCurrentCoin()));

        // With the gift gone, the same stage now opens its ready dialog.
        pressStage(5);
        dismiss("UIGameLibraReady");
        // The gift at 10 is not yet earned, so it can be looked at and closed, and it remains the
        // next one in the stored record.
        pressStage(10);
        dismiss("UILibraGiftReward");
    });
    startEmpty();
    EXPECT_EQ(player().getLibraCanGetGiftLevel(), 10);
    EXPECT_EQ(player().getLifeCount(), 1);
}

TEST_F(BalanceModeTest, TheBarsOpenTheirDialogsAndKeepUpWithThem)
{
    givenStage(8, [](UserData&) { PetManager::getInstance()->initWithJson("0,1,1,1,1"); });
    enterMap();
    const auto hasBadge = [&](const char* button) { return map().find(button)->find("Image_remind")->isVisible(); };
    const auto claim = [&](const char* button, const std::string& dialog, const std::string& claimButton) {
        press(button);
        until(dialog);
        wait(2);
        press(claimButton);
        dismiss(dialog);
        // The badge has to go out once the reward is taken, without the map being opened anew.
        EXPECT_FALSE(hasBadge(button)) << button;
    };

    EXPECT_TRUE(hasBadge("Button_Pets"));
    claim("Button_Pets", "UIPets", "Button_get1");
    // Completes the task directly, which gives the dialog something to claim without any play.
    TaskManager::getInstance()->getTaskInfo(0)->setTaskStaus(TaskInfo::TaskStaus::Complete);
    claim("Button_Task", "UITask", "Button_Clum");

    run("answer purchase yes");
    press("Button_BuyDiamond");
    until("UIBuyDiamond");
    press("Button_Buy");
    until("UILevelLibra");
    // Gives the labels time to reach the new balances, as the text is compared exactly.
    wait(4);
    EXPECT_GT(player().getCurrentDiamond(), 0);
    EXPECT_EQ(text("Label_Diamond"), tarv::StringTools::toThousandPlaceString(player().getCurrentDiamond()));
    EXPECT_EQ(text("Label_Coin"), tarv::StringTools::toThousandPlaceString(player().getCurrentCoin()));

    press("Button_Slot");
    dismiss("UISlotMachine");
    press("Button_Back");
    until("UISelectLevel");
}

TEST_F(BalanceModeTest, LeavingAsTheMarkerLandsOpensNoStageOverTheNextScreen)
{
    givenStage(30);
    enterMap();
    pressStage(27);
    // The touch ends in the frame before the one in which the marker lands.
    wait(0.5f - 2.0f / kFramesPerSecond);
    const Vec2 slot = centerPixel(locate("Button_Slot"));
    touch(TouchPhase::Began, slot);
    touch(TouchPhase::Ended, slot);
    std::set<std::string> fronts;
    // Collects each screen name seen in front during the wait, not just the final one, so a ready
    // dialog that came up for a moment would be noticed too. The comma discards the result of the
    // insertion, and only the condition after it ends the wait.
    waitFor([&] { return fronts.insert(frontName()), frontName() == "UISlotMachine" && isReady(); },
            "the slot machine");
    EXPECT_FALSE(fronts.contains("UIGameLibraReady"));
}

} // namespace
