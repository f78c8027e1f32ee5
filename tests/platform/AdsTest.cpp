/*
 * Checks the advertising layer through the Java calls and messages it produces. A video request
 * goes to the main thread under an id, then asks the networks in turn until one has a video, and
 * its outcome is posted on a later frame. The tests play the Java side themselves, by setting
 * results and calling the callbacks. Each EXPECT_CALLS takes the recorded calls away, so the next
 * one sees only what came after it.
 */
#include "board/data/GameData.h"
#include "engine/scene/View.h"
#include "platform/PlatformTest.h"
#include "platform/ads/ADInterface.h"
#include "platform/ads/ADS_api.h"
#include "platform/ads/Handler_Advertise.h"
#include "support/TemporaryDirectory.h"

using namespace tarv;

class AdsTest : public PlatformTest
{
protected:
    AdsTest() { note(Handler_Advertise::g_sMessageWatchComplete); }

    void askForVideo()
    {
        Handler_Advertise::ZEMB_showRewardVideoAds();
        // Asking only schedules the work under id 0. No network is tried until that id is handed
        // back, which the next line does in Java's place.
        EXPECT_CALLS("runOnUIMainThread(0, false)");
        ADS_api::onMainUIThread(0, false);
    }
};

TEST_F(AdsTest, TheFirstNetworkWithAVideoEndsTheWalkAndTheLatestOutcomeIsPostedOnce)
{
    java.results["showADSRewardVideo_googleAds"] = true;
    for (const bool watched : {true, false}) {
        askForVideo();
        frames(3);
        // Both outcomes arrive before a frame runs and the first is the wrong one. With watched
        // true, the -1 is overwritten and a single 1 is posted.
        ADS_api::showRewardVedioComplete(!watched);
        ADS_api::showRewardVedioComplete(watched);
        EXPECT_CALLS("showWaitVideo()", "showADSRewardVideo_Facebook()", "showADSRewardVideo_googleAds()");
        frames(3);
        EXPECT_CALLS("hideWaitVideo()", "MESSAGE_ADVERTISE_WATCH_COMPLETE(" + std::string(watched ? "1)" : "-1)"));
    }
}

TEST_F(AdsTest, WhenNoNetworkHasAVideoTheFailureIsPostedAndThenShown)
{
    const TemporaryDirectory folder;
    GameData::getInstance()->setLanguage(folder.write("texts", R"({"ad_alter_title": "None", "ad_alter_yes": "OK"})"));
    askForVideo();
    EXPECT_CALLS("showWaitVideo()", "showADSRewardVideo_Facebook()", "showADSRewardVideo_googleAds()",
                 "showADSRewardVideo_unity()", "showADSRewardVideo_Chartboost()", "showADSRewardVideo_Vungle()",
                 "showADSRewardVideo_Applovin()");
    frames();
    EXPECT_CALLS("hideWaitVideo()", "MESSAGE_ADVERTISE_WATCH_COMPLETE(-1)", R"(showAlert("None", "", "OK", ""))");

    for (const int row : {-1, 9})
        EXPECT_FALSE(Handler_Advertise::ZEMB_showAdsRewardVideoWithAdsQueue(static_cast<ADS_PLATFORM_TYPE>(row)));
    EXPECT_CALLS();
}

TEST_F(AdsTest, TheFirstCallbackForAnIdIsTheOneThatRuns)
{
    std::string events;
    ADS_api::runOnUIMainThread(
        4, [&](bool flag) { events += flag ? "T" : "F"; }, true);
    ADS_api::runOnUIMainThread(
        4, [&](bool) { events += "second"; }, false);
    // Neither a null callback (5) nor an id that was never registered (6) may do harm. Id 4 runs
    // twice, first with true while events is empty and then with false, hence "TF".
    ADS_api::runOnUIMainThread(5, nullptr, false);
    for (const int id : {4, 5, 6, 4})
        ADS_api::onMainUIThread(id, events.empty());
    EXPECT_EQ(events, "TF");
}

TEST_F(AdsTest, ViewCommandsRunOneAFrameOnceStartedAndPlacesAreInPixels)
{
    engine::view().setFrameSize({1024, 576});
    engine::view().setDesignSize({2048, 1536});
    note(JniAdAbout::g_sNotificationShowRewardComplete);
    JniAdAbout& views = *JniAdAbout::getInstance();
    EXPECT_EQ(views.showAd(AdType::Banner, nullptr), 1);
    views.watchVedioComplete(false);
    views.hideAd(AdType::Banner);
    views.gameExit();
    frames(5);
    EXPECT_CALLS();

    views.init();
    // The banner is 75 pixels high, so its top is at 576 - 75 = 501.
    EXPECT_CALLS("setViewInfo(1, 0, 501, 1024, 75)");
    for (const char* call : {"showAD(1)", "ShowRewardComplete(-1)", "hideAD(1)", "gameExit()"}) {
        frames();
        EXPECT_CALLS(call);
    }

    EXPECT_EQ(views.getAdViewHeight(AdType::Banner), 0);
    java.results["getAdViewHeight"] = 75.0f;
    // The frame is half as wide as the design, 1024 to 2048, so 75 pixels are 75 / 0.5 = 150
    // design units.
    EXPECT_EQ(views.getAdViewHeight(AdType::Banner), 150);
    EXPECT_EQ(ADInterface::create(), nullptr);
}
