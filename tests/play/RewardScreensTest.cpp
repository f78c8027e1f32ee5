/*
 * Walks through the reward screens in one run, once for each device size and language listed at
 * the end. Each screen is opened from the map or from the screen before it, checked to fit and
 * kept as a picture. The coin totals build on one another, so the order of the steps matters.
 */
#include "engine/scene/View.h"
#include "screens/rewards/RewardTest.h"
#include "support/Devices.h"

using namespace engine;

class RewardScreensTest : public RewardTest, public testing::WithParamInterface<Device>
{
protected:
    void lookAt(const std::string& screen)
    {
        until(screen);
        wait(1);
        expectOnScreen(*front());
        keepShot(screen + "-" + nameOf(GetParam()));
    }

    // The label is read only after five seconds, when the counter should have reached its new
    // total.
    void expectMapShows(const std::string& coins)
    {
        until("UISelectLevel");
        wait(5);
        EXPECT_EQ(text("Label_Coin"), coins);
    }
};

TEST_P(RewardScreensTest, AllAreReachedFromTheMapFitTheScreenAndMoveItsCounters)
{
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.language = GetParam().language;
    givenPlayerAt(40, [](UserData& saved) {
        for (int video = 0; video < 10; ++video)
            saved.addShowRewardVedioCount();
    });
    start();
    // Both answers are set before any screen asks for a purchase or a video.
    run("answer purchase yes");
    run("answer video yes");

    lookAt("UIDailyBouns");
    press("Button_Claim");
    expectMapShows("6,000");

    press("Button_BuyCoin");
    lookAt("UIShop");
    press("Panel_Item1/Button_Buy");
    press("Button_Close");
    // The purchase adds 108,000 to the 6,000 coins from the daily bonus.
    expectMapShows("114,000");

    press("Button_BuyDiamond");
    lookAt("UIBuyDiamond");
    press("Button_Buy");
    expectMapShows("129,000");
    EXPECT_EQ(text("Label_Diamond"), "300");

    press("Button_Free");
    lookAt("UIFree");
    press("Button_Watch");
    lookAt("UIFreeLottery");
    tap(view().frameSize().center());
    until("UIFree");
    press("Button_Claim");
    wait(3);
    keepShot("UIFreeNight-" + nameOf(GetParam()));

    const Purse saved = savedPurse();
    // The lottery's prize may vary, so the coins have only a lower bound, 600 above the last
    // total.
    EXPECT_GE(saved.coins, 129'600);
    // The coins are compared with themselves, which leaves the other four values to be matched
    // exactly.
    EXPECT_EQ(saved, (Purse{saved.coins, 300, 18, 6, 4}));
}

INSTANTIATE_TEST_SUITE_P(Devices, RewardScreensTest,
                         testing::Values(Device{1024, 768, "fr_FR"}, Device{1920, 1080, "de_DE"},
                                         Device{2400, 1080, "en_US"}, Device{1280, 720, "es_ES"}),
                         [](const auto& test) { return nameOf(test.param); });
