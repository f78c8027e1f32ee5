/*
 * Checks that winnings from the slot machine and the gift box are kept across a restart and shown
 * on the map. The tests prepare a player at a given stage, play part of the way in an earlier run
 * where needed, and then compare the saved player with the coin label. The daily bonus is switched
 * off beforehand, because startOnMap expects the map with nothing in front of it.
 */
#include "core/text/StringTools.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

class FairTest : public GameTest
{
protected:
    void startOnMap()
    {
        start();
        until("UISelectLevel");
    }

    void givenPlayerAt(int stage)
    {
        givenPlayer([stage](UserData& player) {
            advanceTo(player, stage);
            player.setIsCanClumRewardDay(false);
            player.setLastClumRewardDay();
            player.addCurrentDiamond(20);
        });
    }

    void expectCoinsOnMap() const
    {
        EXPECT_EQ(text("Label_Coin"), tarv::StringTools::toThousandPlaceString(player().getCurrentCoin()));
    }
};

TEST_F(FairTest, ASpinIsKeptThoughTheGameEndsWhileTheReelsRun)
{
    givenPlayerAt(35);
    inEarlierRun([&] {
        startOnMap();
        press("Button_Slot");
        until("UISlotMachine");
        press("Button_Spin");
        wait(1);
    });

    startOnMap();
    // The earlier run ended one second into the spin, so its outcome must have been saved before
    // the reels stopped.
    EXPECT_GE(player().getCurrentCoin(), 5400);
    press("Button_Slot");
    until("UISlotMachine");
    press("Button_Close");
    until("UISelectLevel");
    expectCoinsOnMap();
}

TEST_F(FairTest, TheSlotMachineLeadsBackToTheBalanceMapThatItWasEnteredFrom)
{
    givenPlayerAt(200);
    startOnMap();
    press("Button_Libra");
    until("UILevelLibra");
    press("Button_Slot");
    until("UISlotMachine");
    press("Button_Spin");
    wait(7);
    press("Button_Close");
    until("UILevelLibra");
    EXPECT_GE(player().getCurrentCoin(), 5600);
    expectCoinsOnMap();
}

TEST_F(FairTest, TheGiftBoxLeadsThroughTheLotteryToItsLevelOnce)
{
    givenPlayerAt(8);
    inEarlierRun([&] {
        startOnMap();
        run("level 8");
        until("UILottery");
        wait(1);
        // Tries Card_1, Card_2 and so on; the label is read before each press, so no further card
        // is touched once it shows 111.
        for (int card = 1; text("AtlasLabel_Life") != "111"; ++card)
            press("Card_" + std::to_string(card));
        until("UIGameReady");
        back();
        until("UISelectLevel");
        wait(3);
        expectCoinsOnMap();
    });

    startOnMap();
    // Prizes differ in kind, so coins, lives and wild cards are summed before comparing.
    EXPECT_GT(player().getCurrentCoin() + player().getLifeCount() + player().getWildCount(),
              5000 + PlayerState().m_nCurrentWildCount);
    EXPECT_EQ(player().getLotteryLevel(), 16);
    run("level 8");
    until("UIGameReady");
}
