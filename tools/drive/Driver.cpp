/*
 * Plays the game in virtual time, where one frame counter is the source of both the stage's
 * progress and the clock. `launch` sets up folders, game, clock, network and host, and the methods
 * that play or send input need that first. Waiting, touches and keys all end in `step`, which
 * counts a frame and moves the stage on by a sixtieth of a second. `away` is the exception: it
 * moves the counter by itself, so the clock jumps while the stage stands still.
 */
#include "drive/Driver.h"

#include "board/data/GameData.h"
#include "core/math/MathTools.h"
#include "core/time/TimeTools.h"
#include "desktop/Folders.h"
#include "desktop/host/DesktopHost.h"
#include "drive/VirtualNetwork.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "framework/helpers/UITools.h"
#include "framework/screen/UILayer.h"
#include "platform/JniAbout.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

#include <cmath>

using namespace engine;

namespace drive {
namespace {

constexpr int kDragFrames = 20;
/// The hub asks in the first frame back, hears in the second, and the screens show it in the third.
constexpr int kFramesToCatchUp = 3;

// Rounds to the nearest frame: 0.5 seconds are 30 frames, while 0.008 seconds come to 0.48 and so
// to none.
long long framesIn(float seconds)
{
    return std::llround(static_cast<double>(seconds) * Driver::kFramesPerSecond);
}

} // namespace

void Driver::launch(const Options& options, GameApplication::ScreenFactory firstScreen)
{
    if (isLaunched())
        throw Failure("The game is running already");
    desktop::openFolders(options.content.empty() ? desktop::defaultContentFolder() : options.content, options.data);
    m_game.emplace(std::move(firstScreen));
    // Kept for `step`, which sets it once the game has heard the network time.
    m_pendingSeed = options.seed;
    m_startTime = options.time;

    // The source captures this driver, so the driver must stay where it is until `shutDown`
    // replaces the source.
    Clock::setSource([this] { return now(); });
    HttpClient::shared().setTransport(std::make_unique<VirtualNetwork>(options.offline));
    // Both hosts are the one address that `VirtualNetwork` answers.
    tarv::TimeTools::setNetTimeHosts(VirtualNetwork::kTimeHost, VirtualNetwork::kTimeHost);
    view().setFrameSize(Size(options.width, options.height));
    m_host = &desktop::DesktopHost::install(options.language);
    m_host->setCallObserver(options.onJavaCall);
    if (!m_game->launch())
        throw Failure("The game did not launch");
    step();
}

void Driver::launchEmpty(const Options& options)
{
    launch(options, tarv::UILayer::create);
    waitFor([] { return tarv::JniAbout::getInstance()->getIsAsynaTimeOver(); }, "the network time");
    GameData::getInstance()->initConfig();
    UITools::addSpriteAndTexture("ui/UI/UI");
    TaskManager::getInstance()->init();
    UserData::getInstance()->loadData();
    // The language comes from the save, so this has to follow `loadData`.
    GameData::getInstance()->setLanguageByName(UserData::getInstance()->getSelectLanagerName());
}

// Does nothing without a game, so an explicit call and the destructor's can follow each other.
void Driver::shutDown()
{
    if (!isLaunched())
        return;
    // The nodes go while the game and its clock still exist.
    stage().clear();
    Clock::setSource({});
    m_game.reset();
}

// Time

void Driver::step()
{
    // `now` is derived from this counter, and `steps` from the other; only `away` lets them drift
    // apart.
    ++m_frames;
    ++m_steps;
    if (m_painter)
        m_painter->step(1.0f / kFramesPerSecond);
    else
        stage().step(1.0f / kFramesPerSecond);
    // The hub seeds the generator when it first hears the time, so our seed has to come after that.
    if (m_pendingSeed && tarv::JniAbout::getInstance()->getIsAsynaTimeOver())
        tarv::MathTools::setTimeSeed(*std::exchange(m_pendingSeed, std::nullopt));
}

void Driver::wait(float seconds)
{
    for (long long left = framesIn(seconds); left > 0; --left)
        step();
}

// Plays a frame before the first check, so even a condition that holds already costs one. The
// default limit of 60 seconds allows 3600 frames, and the condition is checked once more after the
// last of them.
void Driver::waitFor(const std::function<bool()>& condition, const std::string& what, float limit)
{
    const long long lastFrame = m_frames + framesIn(limit);
    for (step(); !condition(); step()) {
        if (m_frames >= lastFrame)
            throw Failure("Still waiting for " + what + "; " + frontName() + " is in front");
    }
}

void Driver::until(const std::string& screenClass, float limit)
{
    waitFor([&] { return isReady() && frontName() == screenClass; }, screenClass, limit);
}

void Driver::away(float seconds)
{
    m_game->enterBackground();
    // Ten seconds add 600 frames, which puts `now` 10,000 ms ahead without a step.
    m_frames += framesIn(seconds);
    m_game->enterForeground();
    for (int frame = 0; frame < kFramesToCatchUp; ++frame)
        step();
}

// Input

void Driver::press(const std::string& path)
{
    press(locate(path));
}

void Driver::press(const Node& node)
{
    const std::string name = node.name().empty() ? "It" : node.name();
    if (!node.isShown())
        throw Failure(name + " is hidden");
    // Only the pixel is passed on to the stage, so a centre outside the window has to be refused
    // here.
    if (!Rect{{}, view().frameSize()}.contains(centerPixel(node)))
        throw Failure(name + " is off screen");
    tap(centerPixel(node));
}

void Driver::tap(Vec2 pixel)
{
    touch(TouchPhase::Began, pixel);
    touch(TouchPhase::Ended, pixel);
}

void Driver::drag(Vec2 from, Vec2 to)
{
    touch(TouchPhase::Began, from);
    // The fraction runs from 1/20 to 1, so the last move is at `to` already and the touch ends
    // where it lies.
    for (int frame = 1; frame <= kDragFrames; ++frame)
        touch(TouchPhase::Moved, mix(from, to, static_cast<float>(frame) / kDragFrames));
    touch(TouchPhase::Ended, to);
}

// The event goes in before the frame, so that frame can react to it; a tap therefore takes two
// frames.
void Driver::touch(TouchPhase phase, Vec2 pixel)
{
    stage().touch(phase, pixel);
    step();
}

void Driver::key(Key key)
{
    for (const KeyPhase phase : {KeyPhase::Pressed, KeyPhase::Released}) {
        stage().key(phase, key);
        step();
    }
}

void Driver::back()
{
    key(Key::Back);
}

} // namespace drive
