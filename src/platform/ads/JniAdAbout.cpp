/*
 * Controls the Java layer's ad views and reports reward results to the game. Showing, hiding,
 * results and exit go through a locked queue, which `update` empties on the engine's thread by
 * handing each command to `run`. Queries, placement, mail and links skip the queue and call Java
 * directly, so they can overtake a command that is still waiting.
 */
#include "platform/ads/JniAdAbout.h"

#include "engine/base/Notifications.h"
#include "engine/java/JavaClass.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"
#include "platform/JavaClasses.h"

using namespace engine;

namespace tarv {
namespace {

using Kind = AdHandleInfo::Kind;

constexpr JavaClass java(JavaClasses::adViews);
constexpr int kUpdatePriority = 10;
constexpr float kBannerHeight = 150;

void run(AdHandleInfo command)
{
    switch (command.kind) {
    case Kind::Show:
        java.callOnInstance("showAD", static_cast<int>(command.type));
        break;
    case Kind::Hide:
        java.callOnInstance("hideAD", static_cast<int>(command.type));
        break;
    // The observers get a pointer into this call's own copy of the command, so they must read the
    // value during the post.
    case Kind::RewardResult:
        notifications().post(JniAdAbout::g_sNotificationShowRewardComplete, &command.value);
        break;
    case Kind::Exit:
        JavaClass(JavaClasses::application).callOnInstance("gameExit");
        break;
    }
}

} // namespace

JniAdAbout* JniAdAbout::getInstance()
{
    // The atomic pointer lets other threads see the finished object through `getExistingInstance`.
    // The test and the creation are two steps, so this method belongs to one thread.
    if (!g_pJniAdAbout)
        g_pJniAdAbout = new JniAdAbout();
    return g_pJniAdAbout;
}

bool JniAdAbout::init()
{
    scheduler().schedule(this, "update", [this](float) { update(); }, {.priority = kUpdatePriority});
    setAdViewInfo(AdType::Banner, 0, view().visibleOrigin().y, view().windowSize().width, kBannerHeight);
    return true;
}

int JniAdAbout::showAd(AdType type, void* data)
{
    return m_cCommands.push({.type = type, .kind = Kind::Show, .data = data});
}

void JniAdAbout::hideAd(AdType type)
{
    m_cCommands.push({.type = type, .kind = Kind::Hide});
}

void JniAdAbout::watchVedioComplete(bool watched)
{
    m_cCommands.push({.value = watched ? 1 : -1, .type = AdType::Reward, .kind = Kind::RewardResult});
}

void JniAdAbout::gameExit()
{
    m_cCommands.push({.kind = Kind::Exit});
}

bool JniAdAbout::getIsHasAD(AdType type)
{
    return java.callOnInstance<bool>("getHasAD", static_cast<int>(type));
}

bool JniAdAbout::getAdIsShow(AdType type)
{
    return java.callOnInstance<bool>("getAdIsShow", static_cast<int>(type));
}

float JniAdAbout::getAdViewHeight(AdType type)
{
    // Java answers in pixels: 300 pixels at 2 pixels per unit are 150 units.
    return java.callOnInstance<float>("getAdViewHeight", static_cast<int>(type)) / view().pixelsPerUnit();
}

void JniAdAbout::setAdViewInfo(AdType type, float x, float y, float width, float height)
{
    // `y` is the lower edge, while Java is given the top-left corner, hence the added height: a
    // banner at y 0 with height 150 has that corner at 150. The casts to int drop fractions of a
    // pixel.
    const Vec2 topLeft = view().toPixel({x, y + height});
    const float scale = view().pixelsPerUnit();
    java.callOnInstance("setViewInfo", static_cast<int>(type), static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                        static_cast<int>(width * scale), static_cast<int>(height * scale));
}

void JniAdAbout::openUrlWithWebView(const std::string& url)
{
    java.callOnInstance("openUrlWithWebView", url);
}

void JniAdAbout::sendMail(const std::string& address, const std::string& subject, const std::string& text)
{
    java.callOnInstance("sendMail", address, subject, text);
}

void JniAdAbout::rateGame()
{
    java.callOnInstance("showRateGame");
}

void JniAdAbout::update()
{
    // Takes a single command, so three that were queued together need three frames.
    if (const auto command = m_cCommands.pop())
        run(*command);
}

} // namespace tarv
