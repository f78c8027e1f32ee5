#include "monkey/Escape.h"

#include "drive/Driver.h"
#include "drive/board/AutoPlayer.h"
#include "engine/scene/View.h"
#include "engine/ui/Widget.h"
#include "monkey/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace monkey {
namespace {

constexpr float kReadyPatience = 10;
constexpr float kTimeAway = 1;
constexpr float kSettle = 0.5f;
/// Parts of the names of buttons that leave a screen, most harmless first.
constexpr std::array<std::string_view, 16> kWaysOut = {"Close", "Back",   "Quit",    "Exit",  "Home", "No",
                                                       "Later", "Cancel", "Collect", "Claim", "Next", "Skip",
                                                       "Ok",    "Yes",    "Left",    "Retry"};
/// The screens at the end of a failure's message.
constexpr std::size_t kTrailShown = 40;

std::size_t rankOf(const engine::Widget& widget)
{
    const auto found = std::ranges::find_if(
        kWaysOut, [&](std::string_view part) { return widget.name().find(part) != std::string::npos; });
    return static_cast<std::size_t>(found - kWaysOut.begin());
}

} // namespace

std::string Escape::run()
{
    const long long lastStep = m_driver.steps() + kMostFrames;
    while (m_driver.steps() < lastStep) {
        try {
            m_driver.waitFor([this] { return m_driver.isReady(); }, "input", kReadyPatience);
        } catch (const drive::Failure&) {
            note("(away)");
            m_driver.away(kTimeAway);
            continue;
        }
        const std::string front = m_driver.frontName();
        if (front == "UISelectLevel")
            return {};
        note(front);
        try {
            if (front == "GameQuillacre" && !m_hasPlayed)
                finishBoard();
            else
                leave(front);
        } catch (const drive::Failure& failure) {
            // The screen changed under the input; the next turn looks again.
            note("(" + std::string(failure.what()) + ")");
        }
        m_driver.wait(kSettle);
    }
    std::string trail;
    for (const std::string& step : m_trail)
        trail += step + " ";
    return "the map is not reached in " + std::to_string(kMostFrames) + " frames; at the end: " + trail + "; " +
           m_driver.frontName() + " is in front";
}

void Escape::note(const std::string& step)
{
    m_trail.push_back(step);
    if (m_trail.size() > kTrailShown)
        m_trail.pop_front();
}

/// Once in an escape the board is played to its end, buying cards if the purse allows; a board that cannot be
/// finished is given up as the player would.
void Escape::finishBoard()
{
    m_hasPlayed = true;
    note("[autoplay]");
    if (drive::AutoPlayer(m_driver, true).play() != "stuck")
        return;
    const engine::Node& giveUp = m_driver.locate("Button_GameEnd");
    m_driver.waitFor([&] { return giveUp.isShown() && giveUp.actionCount() == 0; }, "the button to give up",
                     kReadyPatience);
    m_driver.press(giveUp);
}

void Escape::leave(const std::string& front)
{
    const int visit = m_visits[front]++;
    if (visit == 0)
        return m_driver.back();

    // The ways out, the back key, a tap somewhere new, and then every other button.
    std::vector<engine::Widget*> buttons = RandomPlayer::touchableWidgets(m_driver);
    std::ranges::stable_sort(buttons, {}, [](const engine::Widget* button) { return rankOf(*button); });
    const auto others =
        std::ranges::find_if(buttons, [](const engine::Widget* button) { return rankOf(*button) == kWaysOut.size(); });
    const auto waysOut = static_cast<std::size_t>(others - buttons.begin());
    // A way out that has come back since the last turn goes first. A screen that hides its buttons while it waits
    // could otherwise be met at the same point of the turns each time they come back.
    int turn = visit;
    if (waysOut > std::exchange(m_waysOut[front], waysOut)) {
        turn = 1;
        m_visits[front] = 2;
    }
    const std::size_t choice = static_cast<std::size_t>(turn - 1) % (buttons.size() + 2);
    if (choice == waysOut) {
        note("[back]");
        m_driver.back();
    } else if (choice == waysOut + 1) {
        const auto scattered = [this](float step) {
            return 0.1f + 0.8f * std::fmod(step * static_cast<float>(m_taps), 1.0f);
        };
        ++m_taps;
        note("[tap]");
        m_driver.tap(engine::view().frameSize().at({scattered(0.618f), scattered(0.414f)}));
    } else {
        engine::Widget& button = *buttons[choice < waysOut ? choice : choice - 2];
        note("[" + button.name() + "]");
        m_driver.tap(drive::Driver::centerPixel(button));
    }
}

} // namespace monkey
