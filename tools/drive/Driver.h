#pragma once

#include "engine/base/Geometry.h"
#include "framework/app/GameApplication.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace desktop {
class DesktopHost;
}
namespace engine {
class Node;
struct JavaCall;
enum class Key;
enum class TouchPhase;
} // namespace engine
namespace Json {
class Value;
}

namespace drive {

/// Why something that was asked of the driver could not be done.
struct Failure : std::runtime_error
{
    using runtime_error::runtime_error;
};

struct Options
{
    std::string data;
    std::string content;
    int width = 1280;
    int height = 720;
    /// In place of the seed that the game takes from the clock.
    std::optional<long long> seed;
    /// Where the virtual clock starts: Monday, 2 March 2026, at ten in the morning UTC.
    long long time = 1'772'445'600'000;
    /// Leaves the requests for network time unanswered.
    bool offline = false;
    std::string language = "en_US";
    /// Hears every call to the Java layer.
    std::function<void(const engine::JavaCall&)> onJavaCall;
};

/// Steps the frames in the driver's place, for whoever wants them drawn as a window would draw them.
class FramePainter
{
public:
    virtual ~FramePainter() = default;
    virtual void step(float elapsed) = 0;
};

/// Plays the real game with the desktop host: off screen, in fixed steps as fast as it can, on a virtual clock, and
/// only through touches and keys. The game's managers last for the process, so a process launches once.
class Driver
{
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatience = 60;

    ~Driver() { shutDown(); }

    void launch(const Options& options, GameApplication::ScreenFactory firstScreen = {});
    /// Loads what the loading screen does (texts, the common sheet, tasks and the save), and shows an empty screen.
    void launchEmpty(const Options& options);
    /// Takes the screens off the stage, as quitting does.
    void shutDown();
    bool isLaunched() const { return m_game.has_value(); }
    desktop::DesktopHost& host() const { return *m_host; }

    // Time

    void step();
    /// Without one, frames are traversed but not rasterised.
    void setPainter(FramePainter* painter) { m_painter = painter; }
    void wait(float seconds);
    /// Steps until the condition holds; `what` completes the failure's "Still waiting for ...".
    void waitFor(const std::function<bool()>& condition, const std::string& what, float limit = kPatience);
    /// Until a screen of that class is in front and ready for the player.
    void until(const std::string& screenClass, float limit = kPatience);
    /// Background, that much later, foreground.
    void away(float seconds);
    long long now() const { return m_startTime + m_frames * 1000 / kFramesPerSecond; }
    /// The frames played since the launch; time spent away is not among them.
    long long steps() const { return m_steps; }

    // Input. Points are in window pixels from the top left.

    /// Touches the centre of a widget of the front screen; see `locate`.
    void press(const std::string& path);
    /// Touches the centre of any node, which must be shown and on screen.
    void press(const engine::Node& node);
    void tap(engine::Vec2 pixel);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// One event and one frame, for what the above cannot say.
    void touch(engine::TouchPhase phase, engine::Vec2 pixel);
    void key(engine::Key key);
    void back();

    // Looking (DriverLooking.cpp)

    /// The screen, dialog or sheet of the host that gets the input; null while there is none.
    engine::Node* front() const;
    /// Its class without namespaces, or a sheet's name.
    std::string frontName() const;
    /// Whether the front screen takes input and no `BusyCheck` objects.
    bool isReady() const;
    /// Looks up "Name" or "Panel/Name" in the front screen, preferring what is shown.
    engine::Node& locate(const std::string& path) const;
    /// The text that a label, a text widget or a button's title shows.
    std::string text(const std::string& path) const;
    static engine::Vec2 centerPixel(const engine::Node& node);
    /// What every `StateFields` reports.
    Json::Value state() const;
    void shot(const std::string& file) const;

private:
    std::optional<GameApplication> m_game;
    desktop::DesktopHost* m_host = nullptr;
    FramePainter* m_painter = nullptr;
    std::optional<long long> m_pendingSeed;
    long long m_startTime = 0;
    long long m_frames = 0;
    long long m_steps = 0;
};

/// The text of a label, a text widget or a button's title; nothing for any other node.
std::optional<std::string> textOf(engine::Node& node);

} // namespace drive
