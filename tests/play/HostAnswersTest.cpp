/*
 * Starts purchases that the host confirms, refuses or answers late, and checks across a restart
 * that confirmed diamonds are saved.
 */
#include "platform/store/PayManager.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

class HostAnswersTest : public GameTest
{
protected:
    /// As from a dialog that closes at once.
    static void buyDiamonds(int amount)
    {
        // The listener is a temporary that is gone when this statement ends, so a later answer has
        // to work without it.
        tarv::PayLuaListener().pay(2, [amount] {
            player().addCurrentDiamond(amount);
            player().savaData();
        });
    }
};

TEST_F(HostAnswersTest, PurchasesBySheetAndByLateAnswerAreSavedThoughTheirDialogHasGone)
{
    givenPlayer([](UserData& player) { player.addCurrentDiamond(-static_cast<int>(player.getCurrentDiamond())); });
    inEarlierRun([&] {
        startEmpty();
        buyDiamonds(1);
        run("until HostPurchase");
        run("press Button_Yes");

        run("answer purchase no");
        buyDiamonds(10);
        run("wait 1");

        run("answer purchase yes 5");
        buyDiamonds(100);
        run("wait 4");
        // The answer takes 5 seconds: after 4 there is still 1 diamond, after 6 there are 1 + 100
        // = 101, and the refused 10 never count.
        EXPECT_EQ(player().getCurrentDiamond(), 1);
        run("wait 2");
    });

    startEmpty();
    EXPECT_EQ(player().getCurrentDiamond(), 101);
}
