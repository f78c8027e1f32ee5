#include "desktop/host/DesktopHost.h"

#include "board/data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/files/Files.h"
#include "engine/ui/Text.h"
#include "platform/JniAbout.h"
#include "platform/account/CommonInfo.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/store/PayListener.h"
#include "platform/store/ShopInfo.h"
#include "support/DrawnScene.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryDirectory.h"

using namespace desktop;
using namespace engine;
using namespace tarv;

/// The platform services on the desktop host, over a scene that notes the input it gets.
class DesktopHostTest : public DrawnScene, public PayListener
{
protected:
    // The content and writable folders are set before start installs the host. The listeners are
    // added last and write short marks into events, so one string shows both what happened and in
    // which order.
    DesktopHostTest()
    {
        view().setDesignSize({2048, 1536});
        view().setContentScale(0.5f);
        setFrameSize({1280, 720});
        Files::setContentDirectory(TABLEWREN_CONTENT_DIR);
        Files::addSearchPath("game");
        Files::setWritableDirectory(data.path());
        GameData::getInstance()->setLanguage("text/lan_en.txt");
        start();

        // The phase's number picks the letter, so a touch that begins and is then cancelled reads
        // "BC", while one that ends normally reads "BE".
        scene->setTouchListener(
            [this](TouchPhase phase, const Touches&) { events += "BMEC"[static_cast<int>(phase)]; });
        scene->setKeyListener([this](KeyPhase, Key) { events += "K"; });
        notifications().observe(scene, Handler_Advertise::g_sMessageWatchComplete, [this](void* outcome) {
            events += Handler_Advertise::getIsWatched(outcome) ? "watched" : "abandoned";
        });
    }
    // A test also fails if something was reported missing while it ran and the test did not take
    // the report itself.
    ~DesktopHostTest() override { EXPECT_THAT(takeMissingReports(), testing::IsEmpty()); }

    void payResult(int, bool success) override { events += success ? "bought" : "refused"; }

    void start()
    {
        host = &DesktopHost::install();
        hub.initAsynTimeHandle(true, 0);
    }

    std::string eventsAfter(float seconds)
    {
        // With 0 seconds no frame is run, and the call just returns and clears what has gathered
        // so far. Clearing keeps an answer from being counted twice, so a repeated one would show
        // up in the next check.
        for (int frame = 0; frame < seconds * 60; ++frame)
            stage().step(1.0f / 60);
        return std::exchange(events, {});
    }

    static void press(const char* button)
    {
        // The widget's place is turned into pixels, so the press takes the same way through the
        // stage as a real one. It needs a front scene that holds the button, since the result of
        // the search is used unchecked.
        const Vec2 pixel = view().toPixel(findWidget(stage().frontScene(), button)->worldBoundingBox().center());
        stage().touch(TouchPhase::Began, pixel);
        stage().touch(TouchPhase::Ended, pixel);
    }

    static std::string shown(const char* label) { return findWidget<Text>(stage().frontScene(), label)->text(); }

    TemporaryDirectory data;
    JniAbout& hub = *JniAbout::getInstance();
    DesktopHost* host = nullptr;
};

TEST_F(DesktopHostTest, APurchaseIsAnsweredOnceByItsSheet)
{
    ASSERT_EQ(ShopInfo::getAllGoodInfos().size(), 13u);
    pay(9);
    press("Button_Yes");
    // The press came in the same moment as the sheet and is ignored. After this second has passed,
    // the same press buys.
    EXPECT_EQ(eventsAfter(1), "") << "a double click must not buy";
    EXPECT_EQ(shown("Label_Price"), "$29.99");
    EXPECT_THAT(shown("Label_Message"), testing::HasSubstr("No money"));
    EXPECT_THAT(colorAt({1024, 540}), testing::Not(LooksLike(kBlack)));
    press("Button_Yes");
    EXPECT_EQ(eventsAfter(1), "bought");

    pay(10);
    eventsAfter(1);
    press("Button_No");
    EXPECT_EQ(eventsAfter(1), "refused");

    pay(10);
    // The Back key refuses at once, with no wait after the sheet's opening as the buttons need.
    stage().key(KeyPhase::Released, Key::Back);
    EXPECT_EQ(eventsAfter(1), "refused");

    // With 13 goods on the list, 14 is refused without a press, and no sheet is left in front.
    pay(14);
    EXPECT_EQ(eventsAfter(1), "refused");
    EXPECT_EQ(stage().frontScene(), scene);
}

TEST_F(DesktopHostTest, AVideoTakesAllInputUntilItEndsOrIsAbandoned)
{
    // The finger is down when the video opens. The scene must get a cancel for it, and the later
    // release must not reach the scene: "BC" and not "BE" or "BCE".
    stage().touch(TouchPhase::Began, {5, 5});
    Handler_Advertise::ZEMB_showRewardVideoAds();
    stage().touch(TouchPhase::Ended, {5, 5});
    EXPECT_EQ(eventsAfter(0), "BC");
    press("Image_Film");
    stage().key(KeyPhase::Released, Key::Space);
    // Neither the press nor the key may leave a mark, and two seconds are too few for the video to
    // end.
    EXPECT_EQ(eventsAfter(2), "");
    EXPECT_EQ(eventsAfter(10), "watched");

    Handler_Advertise::ZEMB_showRewardVideoAds();
    // The scene is replaced while the video is showing. The video's button must still be found in
    // front, and its outcome must still reach the observer.
    stage().replaceScene(make<Scene>());
    eventsAfter(1);
    press("Button_No");
    EXPECT_EQ(eventsAfter(10), "abandoned");
}

TEST_F(DesktopHostTest, FixedAnswersComeOnTimeAndShowNoSheet)
{
    host->answer(Question::Purchase, Reply::Yes, 3);
    host->answer(Question::Video, Reply::No);
    pay(1);
    Handler_Advertise::ZEMB_showRewardVideoAds();
    EXPECT_EQ(stage().frontScene(), scene);
    // The video's answer has no delay, but the purchase waits 3 seconds: at 2.9 it is still open,
    // and 0.2 later it has come. The answers thus arrive in the opposite order to the requests.
    EXPECT_EQ(eventsAfter(2.9f), "abandoned");
    EXPECT_EQ(eventsAfter(0.2f), "bought");

    host->answer(Question::Purchase, Reply::Never);
    pay(1);
    EXPECT_EQ(eventsAfter(20), "");
}

TEST_F(DesktopHostTest, TheAccountAndItsCloudSaveOutlastARestartUntilSignOut)
{
    // Requests are answered during later frames, so the result is read after a tenth of a second.
    const auto signedInAfter = [this](const std::function<void(JniAbout&)>& request) {
        request(hub);
        eventsAfter(0.1f);
        return hub.getIsLoginSuc();
    };
    notifications().observe(scene, "DOWNLOAD_HEAD_OVER", [this](void*) { events += "picture"; });

    // Nobody has signed in yet in this data folder, so an automatic login has no account to take
    // up.
    EXPECT_FALSE(signedInAfter(&JniAbout::loginAuto));
    EXPECT_EQ(hub.getLoginResult(), 0);
    hub.loginHand();
    stage().step(0);
    EXPECT_TRUE(CommonInfo::m_bIsNetLogin);
    EXPECT_TRUE(pollHttpUntil([this] { return events == "picture"; }));
    hub.savaData("farm", 10);

    // The new host has to find the account and its save in the data folder, which is the same as
    // before.
    start();
    EXPECT_TRUE(signedInAfter(&JniAbout::loginAuto));
    EXPECT_EQ(hub.getNetSavaData(), "farm");
    EXPECT_FALSE(signedInAfter(&JniAbout::loginOut));
    EXPECT_THAT(hub.getCommonInfo(), testing::HasSubstr(R"("userid":"")"));
    // This is saved after signing out. It must not replace the account's own save, which the last
    // check expects to be "farm" still.
    hub.savaData("a guest's farm", 20);

    start();
    EXPECT_FALSE(signedInAfter(&JniAbout::loginAuto));
    EXPECT_EQ(hub.getNetSavaData(), "");
    EXPECT_TRUE(signedInAfter(&JniAbout::loginHand));
    EXPECT_EQ(hub.getNetSavaData(), "farm");
}

TEST_F(DesktopHostTest, ALinkWithoutAnAddressSaysSoAndExitQuits)
{
    Handler_Advertise::ZEMB_showSendMail(12);
    eventsAfter(1);
    EXPECT_THAT(shown("Label_Message"), testing::HasSubstr("No address"));
    // There is nothing to choose, so the sheet offers a single button.
    EXPECT_FALSE(findWidget(stage().frontScene(), "Button_No")->isVisible());
    press("Button_Yes");
    EXPECT_EQ(stage().frontScene(), scene);

    hub.gameExit();
    EXPECT_TRUE(stage().isQuitting());
}
