/*
 * Runs the gift dialog through preview, payment and the optional video that pays a second time.
 * Each test plays in an earlier run and then starts the game again, so the final checks see what
 * was saved and not what was merely in memory. The video's result arrives as a notification, which
 * the tests also post unasked to show that the dialog pays only for a video it is waiting for.
 */
#include "screens/map/balance/UILibraGiftReward.h"

#include "engine/base/Notifications.h"
#include "platform/ads/Handler_Advertise.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

using namespace testing;

namespace {

class UILibraGiftRewardTest : public GameTest
{
protected:
    void SetUp() override
    {
        // Amounts can only be added, so each is cleared by adding its negative. The totals checked
        // later are then multiples of a single payment.
        givenPlayer([](UserData& player) {
            player.addCurrentCoin(-static_cast<int>(player.getCurrentCoin()));
            player.addLifeCount(-player.getLifeCount());
            player.addInsterRemoveCardCount(-player.getInsterRemoveCardCount());
        });
    }

    void openGift(bool previewOnly)
    {
        using enum LibraRewardType;
        startWithDialog([&] {
            return UILibraGiftReward::create(previewOnly, {{{{Coins, 100}, {Lives, 1}, {InsertedRemove, 1}}}, 5});
        });
    }

    static void announceStrayVideo()
    {
        int watched = 1;
        engine::notifications().post(Handler_Advertise::g_sMessageWatchComplete, &watched);
    }

    void expectSaved(int timesPaid, int nextGift)
    {
        startEmpty();
        // The dialog offers 100 coins and a fifth more is paid, so one payment gives 120 and two
        // give 240.
        EXPECT_EQ(player().getCurrentCoin(), 120 * timesPaid);
        EXPECT_EQ(player().getLifeCount(), timesPaid);
        EXPECT_EQ(player().getInsterRemoveCardCount(), timesPaid);
        EXPECT_EQ(player().getLibraCanGetGiftLevel(), nextGift);
    }
};

TEST_F(UILibraGiftRewardTest, APreviewPaysNothing)
{
    inEarlierRun([&] {
        openGift(true);
        EXPECT_EQ(text("Image_Props1/Label_Count"), "+100");
        announceStrayVideo();
        press("Button_Resume");
        press("Button_Close");
        until("UILayer");
        // Saves by hand, so that a payment wrongly made in memory would reach the next start and
        // be noticed.
        player().savaData();
    });
    expectSaved(0, 5);
}

TEST_F(UILibraGiftRewardTest, IsSavedBeforeAnythingIsPressed)
{
    inEarlierRun([&] { openGift(false); });
    expectSaved(1, 10);
}

TEST_F(UILibraGiftRewardTest, AnAbandonedVideoPaysNoMore)
{
    inEarlierRun([&] {
        openGift(false);
        run("answer video no");
        press("Button_Ads");
        wait(2);
        // The video was refused, so a completion message that turns up now must not count as its
        // answer.
        announceStrayVideo();
        press("Button_Claim");
        until("UILayer");
    });
    expectSaved(1, 10);
}

TEST_F(UILibraGiftRewardTest, AWatchedVideoPaysASecondTime)
{
    inEarlierRun([&] {
        openGift(false);
        run("answer video yes");
        press("Button_Ads");
        wait(2);
        // The real answer has already paid by now. A second message must not pay a third time.
        announceStrayVideo();
        until("UILayer");
        EXPECT_THAT(javaCalls, Contains(EndsWith("(120, 6)")).Times(1));
        EXPECT_EQ(player().getPlayRewardAdsCount(), 1);
    });
    expectSaved(2, 10);
}

class UILibraGiftRewardUnansweredTest : public UILibraGiftRewardTest, public WithParamInterface<const char*>
{};

// The dialog has no Close and ignores back, so without an answer only the end of the wait lets the player out. An
// answer that comes after it pays nothing.
TEST_P(UILibraGiftRewardUnansweredTest, GivesTheChoiceBackAfterAWhile)
{
    inEarlierRun([&] {
        openGift(false);
        run(std::string("answer video ") + GetParam());
        press("Button_Ads");
        // The wait has to end between 25 and 35 seconds after the press. The last 15 seconds bring
        // the total to 50, past the answer that "yes 45" delays.
        wait(25);
        EXPECT_FALSE(locate("Button_Claim").isShown());
        wait(10);
        EXPECT_TRUE(locate("Button_Claim").isShown());
        EXPECT_THAT(javaCalls, Contains("hideWaitVideo()"));
        keepShot("UILibraGiftRewardAfterAnUnansweredVideo");
        wait(15);
        press("Button_Claim");
        until("UILayer");
    });
    expectSaved(1, 10);
}

INSTANTIATE_TEST_SUITE_P(Video, UILibraGiftRewardUnansweredTest, Values("never", "yes 45"));

} // namespace
