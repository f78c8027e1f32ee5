// The natives of TestHost.java. They stand where a host's own native code would, or the game's screens, and use the
// code in libtablewren.so.

#include "engine/base/Notifications.h"
#include "engine/files/Files.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaText.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "library/LibraryEntry.h"
#include "platform/JniAbout.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/ads/JniAdAbout.h"
#include "platform/store/PayListener.h"
#include "platform/store/ShopInfo.h"

#include <thread>

using namespace engine;
using namespace tarv;
using std::string;

namespace {

// Serves both to call the Java class and, by its address, as the observer's identity in
// reportPosts().
constexpr JavaClass host("TestHost");

void report(const string& event)
{
    host.call("report", event);
}

// Turns the outcome of a purchase into an event for the Java side, such as "bought 3" or "refused
// 3".
struct Shop : PayListener
{
    void payResult(int goodId, bool success) override
    {
        report((success ? "bought " : "refused ") + std::to_string(goodId));
    }
};

// The observer keeps the bare pointer, so the message's text must live as long as the observer
// does. An object that comes with a post is read as an int and added to the event.
void reportPosts(const char* message)
{
    notifications().observe(&host, message, [message](void* object) {
        report(message + (object ? " " + std::to_string(*static_cast<int*>(object)) : ""));
    });
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_TestHost_launch(JNIEnv* env, jclass, jstring content, jstring data)
{
    Files::setContentDirectory(fromJavaString(env, content));
    view().setFrameSize({2400, 1080});
    // The game is launched only if the writable directory was accepted, and either failure is
    // returned as false. Content and frame size are set beforehand so that they are in place
    // during the launch.
    return Files::setWritableDirectory(fromJavaString(env, data)) && libraryApplication().launch();
}

JNIEXPORT void JNICALL Java_TestHost_pressBack(JNIEnv*, jclass)
{
    stage().key(KeyPhase::Pressed, Key::Back);
    stage().key(KeyPhase::Released, Key::Back);
}

JNIEXPORT void JNICALL Java_TestHost_start(JNIEnv*, jclass)
{
    // The observers are registered before both init() calls, so that a message posted while those
    // run is reported too.
    for (const char* message :
         {JniAbout::g_sMessageLoginResult, JniAbout::g_sMessageLoginOutResult, "DOWNLOAD_HEAD_OVER",
          Handler_Advertise::g_sMessageWatchComplete, JniAdAbout::g_sNotificationShowRewardComplete})
        reportPosts(message);
    JniAbout::getInstance()->init();
    JniAdAbout::getInstance()->init();
}

JNIEXPORT void JNICALL Java_TestHost_frame(JNIEnv*, jclass)
{
    stage().step(1.0f / 60);
}

JNIEXPORT void JNICALL Java_TestHost_signIn(JNIEnv*, jclass)
{
    JniAbout::getInstance()->loginHand();
}

JNIEXPORT void JNICALL Java_TestHost_signOut(JNIEnv*, jclass)
{
    JniAbout::getInstance()->loginOut();
}

JNIEXPORT void JNICALL Java_TestHost_buy(JNIEnv*, jclass, jint goodId)
{
    // Static, so that the listener still exists if the result arrives after this call has
    // returned. The good's number is captured by value for the same reason.
    static Shop shop;
    shop.pay(goodId, [goodId] { report("credited for " + ShopInfo::getShopDes(goodId)); });
}

JNIEXPORT void JNICALL Java_TestHost_watchVideo(JNIEnv*, jclass)
{
    Handler_Advertise::ZEMB_showRewardVideoAds();
}

JNIEXPORT void JNICALL Java_TestHost_upload(JNIEnv* env, jclass, jstring save, jint version)
{
    JniAbout::getInstance()->savaData(fromJavaString(env, save), version);
}

JNIEXPORT jstring JNICALL Java_TestHost_download(JNIEnv* env, jclass)
{
    return toJavaString(env, JniAbout::getInstance()->getNetSavaData());
}

// Sends values of many kinds over the bridge and back and reports each result to Java under a
// name. Calls that cannot succeed must yield an empty or zero value and leave the bridge usable
// for the checks that follow.
JNIEXPORT void JNICALL Java_TestHost_exerciseBridge(JNIEnv* env, jclass)
{
    const auto check = [](const char* what, bool holds) { host.call("check", what, holds); };

    // The length is given because the text contains a zero byte, at which it would otherwise be
    // cut off. The bytes are 4 + 1 + 2 + 1 + 1 = 9; in UTF-16 the first character takes two units
    // and the others one each, which makes 6.
    const string text("\U0001F414 \u00e9\0!", 9);
    check("UTF-8 there and back", host.call<string>("echo", text) == text);
    check("UTF-16 length", host.call<int>("length", text) == 6);
    // A byte that is not valid UTF-8 comes back as the replacement character, and the text before
    // it is kept.
    check("bad bytes", host.call<string>("echo", "a\xff") == "a\uFFFD");
    // True counts as 1, and all the fractions are exact in binary, so comparing with == is sound.
    check("numbers", host.call<double>("sum", true, 2, 0.5f, 0.25) == 3.75);
    check("null result", host.call<string>("nothing").empty() && fromJavaString(env, nullptr).empty());
    // JNI allows few calls while a Java exception is pending, so the bridge has to clear it before
    // the next check can work.
    check("exception", host.call<string>("fail").empty());
    // The second half asks for a method by a known name but with an int argument, which must count
    // as missing as well.
    check("missing method", !host.call<bool>("absent") && host.call<int>("length", 5) == 0);
    check("missing class", JavaClass("no/such/Class").call<int>("absent") == 0);
    check("no instance", !host.callOnInstance<bool>("absent"));
    check("null instance", JavaClass("com/tarv/common/JniAbout").callOnInstance<int>("hashCode") == 0);
    check("instance", JniAdAbout::getInstance()->getAdViewHeight(AdType::Banner) == 50);

    // A thread that stayed attached would keep the machine from ending.
    std::thread([&] { check("native thread", host.call<string>("echo", text) == text); }).join();

    // Local references that were kept would hold on to every one of these.
    for (int i = 0; i < 200; ++i)
        host.call<string>("freshText");
    check("references freed", host.call<bool>("textsWereCollected"));
}

} // extern "C"
