/*
 * Checks the hub that joins the game to the Java layer. It holds its calls back until the first
 * time check has ended, well or badly; later, Java's answers are stored and take effect on a
 * following frame, where they are posted as messages. The tests give Java's answers themselves,
 * run frames and compare the calls. Most begin with startHub, which gets past the time check and
 * discards the calls made on the way.
 */
#include "engine/store/KeyValueStore.h"
#include "platform/PlatformTest.h"
#include "platform/account/CommonInfo.h"
#include "platform/store/ShopInfo.h"
#include "progress/clock/RealTimeManager.h"
#include "progress/player/UserData.h"

using namespace tarv;
using JniAboutTest = PlatformTest;

TEST_F(JniAboutTest, NothingIsSentBeforeTheFirstTimeAnswerWhichMayBeAFailure)
{
    network->works = false;
    java.results["getShopInfo"] = R"({"shop": [{"shopId": "2", "des": "$1.99"}]})";
    java.results["getCommonInfo"] = R"({"userid": "ada"})";
    hub.init();
    hub.init();
    hub.asynNetTime();
    hub.loginAuto();
    hub.gameExit();
    EXPECT_TRUE(hub.savaData("save", 3));
    EXPECT_EQ(hub.getCommonInfo(), "");
    EXPECT_FALSE(hub.getIsAsynaTimeOver());
    EXPECT_CALLS();

    frames(5);
    EXPECT_TRUE(hub.getIsAsynaTimeOver());
    EXPECT_FALSE(hub.getIsAsynNetTime());
    // Two init calls and an explicit time check still share one round, in which each host is asked
    // once.
    EXPECT_EQ(network->requests, 2) << "one for each host";
    EXPECT_EQ(ShopInfo::getShopDes(2), "$1.99");
    EXPECT_EQ(CommonInfo::m_sUserId, "ada");
}

TEST_F(JniAboutTest, SignInRereadsTheIdentityBeforeItIsAnnouncedOnce)
{
    startHub();
    note(JniAbout::g_sMessageLoginResult);
    hub.loginAuto();
    hub.setLoginInOver(false, "offline");
    // The result is 1 after a failure, -1 while an answer is awaited and 0 after a success.
    EXPECT_EQ(hub.getLoginResult(), 1);
    frames(2);
    EXPECT_CALLS("loginAuto()", "MESSAGE_LOGIN_RESULT()");
    EXPECT_EQ(hub.getLoginError(), "offline");

    java.results["getCommonInfo"] = R"({"userid": "ada"})";
    hub.loginHand();
    EXPECT_EQ(hub.getLoginResult(), -1);
    // This id must lose to the one that getCommonInfo returns. Neither may show before a frame has
    // run, so the user is still "userdata" below.
    hub.setPendingUserId("overruled");
    hub.setLoginInOver(true, "");
    EXPECT_EQ(CommonInfo::m_sUserId, "userdata");
    frames(2);
    EXPECT_CALLS("loginHand()", "getCommonInfo()", "MESSAGE_LOGIN_RESULT()");
    EXPECT_EQ(CommonInfo::m_sUserId, "ada");
    EXPECT_EQ(hub.getLoginResult(), 0);
}

TEST_F(JniAboutTest, OnlyASuccessfulSignOutSignsOut)
{
    startHub();
    note(JniAbout::g_sMessageLoginOutResult);
    hub.setLoginInOver(true, "");
    frames();
    java.takeCalls();
    // The failure comes first because it must leave the player signed in, ready for the sign-out
    // that succeeds.
    for (const bool success : {false, true}) {
        hub.loginOut();
        hub.setLoginOutOver(success, "busy");
        frames(2);
        EXPECT_CALLS("loginOut()", "MESSAGE_LOGIN_OUT_RESULT()");
        EXPECT_EQ(hub.getIsLoginSuc(), !success);
        EXPECT_EQ(hub.getLoginError(), success ? "" : "busy");
    }
}

TEST_F(JniAboutTest, ALateSignInNeverStoresTheGuestsRecordUnderTheAccount)
{
    startHub();
    UserData& player = *UserData::getInstance();
    // The record in memory is loaded while the player is still the guest, so it belongs to
    // "userdata" even after the sign-in below.
    player.loadData();
    java.results["getCommonInfo"] = R"({"userid": "ada"})";
    hub.setLoginInOver(true, "");
    frames();
    java.takeCalls();

    player.savaData(1000);
    EXPECT_CALLS();
    EXPECT_EQ(engine::KeyValueStore::shared().getString("ada"), "");
    EXPECT_NE(engine::KeyValueStore::shared().getString("userdata"), "");
}

TEST_F(JniAboutTest, TheCloudFetchComesOnceAfterTheLatestCountdown)
{
    startHub();
    // The second countdown replaces this one, which would have ended after 30 frames. Two seconds
    // are 120 frames, so 119 must still show nothing, and 300 more must show one fetch.
    hub.toContaingGetNetData(0.5f);
    frames(20);
    hub.toContaingGetNetData(2);
    frames(119);
    EXPECT_CALLS();
    frames(300);
    EXPECT_CALLS("toGetNetData()");

    EXPECT_FALSE(hub.savaData("", 12));
    EXPECT_TRUE(hub.savaData("save", 12));
    EXPECT_CALLS(R"(savaNetData("save", 12))");
}

TEST_F(JniAboutTest, OfTwoPictureAddressesInOneFrameOneIsDownloaded)
{
    startHub();
    network->works = false;
    // The time check in startHub has already used the network, so the count starts afresh.
    network->requests = 0;
    note(UserData::MessageHeadDownloaded);
    hub.setPendingHeadUrl("http://first");
    hub.setPendingHeadUrl("http://second");
    frames(3);
    EXPECT_EQ(network->requests, 1);
    EXPECT_CALLS("DOWNLOAD_HEAD_OVER()");
}

TEST_F(JniAboutTest, ComingBackChecksTheTimeAndAppliesTheTimeAwayEvenOffline)
{
    static long long now = 1'800'000'000'000;
    engine::Clock::setSource([] { return now; });
    startHub();
    ASSERT_TRUE(hub.getIsAsynNetTime());
    UserData& player = *UserData::getInstance();
    player.loadData();
    player.setHarvestRewardTime(1000);
    RealTimeManager::getInstance()->recordWithOnPause();

    // The 600'000 milliseconds away are 600 seconds, which leaves 1000 - 600 = 400 of the harvest
    // time. The time check fails here and must not prevent that.
    now += 600'000;
    network->works = false;
    hub.asynNetTime();
    frames();
    EXPECT_FALSE(hub.getIsAsynNetTime());
    frames(5);
    EXPECT_NEAR(player.getHarvestRewardTime(), 400, 1);
}
