/*
 * Turns random draws into touches, back presses, waits, absences and new host answers, which the
 * driver carries out. Each call of act plays one entry of a weighted table. An entry that finds
 * nothing to aim at hands over to a simpler one: a card tap becomes a widget tap without a board
 * and a stock tap without an exposed card, and both can end as a tap anywhere. The draws come from
 * m_chance, seeded once, so adding, removing or reordering a draw changes what a given seed plays.
 */
#include "monkey/RandomPlayer.h"

#include "board/GameQuillacre.h"
#include "board/play/CardQueries.h"
#include "desktop/host/DesktopHost.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/board/BoardHand.h"
#include "engine/scene/Input.h"
#include "engine/scene/View.h"
#include "engine/ui/Widget.h"

#include <json/value.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace monkey {
namespace {

/// How far outside the window a stray touch may land, as a share of its size.
constexpr float kStrayMargin = 0.05f;
// The margin is granted to one point in this many; the others stay within the window.
constexpr int kStrayOneIn = 20;
constexpr int kMostDragFrames = 40;
constexpr int kMostHoldFrames = 120;
constexpr float kLongestWait = 3;
// The longest row of back presses: 2 plus a draw below 3 gives 2, 3 or 4.
constexpr int kMostBacks = 4;
/// From a moment to several days, so that timers, daily gifts and the night all come round.
constexpr std::array<float, 7> kTimesAway = {0.5f, 5, 90, 1'200, 3'600 * 4, 86'400, 86'400 * 3};
/// At once, before the next input, during an animation, and long after the player has given up.
constexpr std::array<float, 5> kAnswerDelays = {0, 0.3f, 2, 8, 45};

// Adds the widgets below the node, parents before their descendants, but not the node itself. A
// hidden node ends the walk for its whole subtree, while a widget that is merely disabled or off
// screen is left out and still searched. Being on screen is judged by the centre, since that is
// the point that gets tapped. The order matters, because the random index picks from it.
void collectTouchable(Node& node, std::vector<Widget*>& found)
{
    if (!node.isVisible())
        return;
    for (const auto& group : {node.children(), node.parts()}) {
        for (Node* below : group) {
            auto* widget = dynamic_cast<Widget*>(below);
            const bool isOnScreen = Rect{{}, view().frameSize()}.contains(drive::Driver::centerPixel(*below));
            if (widget && widget->isTouchEnabled() && widget->isEnabled() && widget->isShown() && isOnScreen)
                found.push_back(widget);
            collectTouchable(*below, found);
        }
    }
}

} // namespace

std::vector<Widget*> RandomPlayer::touchableWidgets(const drive::Driver& driver)
{
    std::vector<Widget*> found;
    // With nothing in front the list stays empty, and the callers here then choose a random point.
    if (Node* front = driver.front())
        collectTouchable(*front, found);
    return found;
}

void RandomPlayer::act()
{
    struct Input
    {
        int weight;
        void (RandomPlayer::*play)();
    };
    // The weights are relative and add up to 101, so a widget tap comes about 28 times in 101.
    // They need not reach a round total, since act sums them itself.
    static constexpr std::array<Input, 11> kInputs = {{
        {28, &RandomPlayer::tapWidget},
        {3, &RandomPlayer::tapTwice},
        {14, &RandomPlayer::tapCard},
        {4, &RandomPlayer::tapStock},
        {10, &RandomPlayer::tapAnywhere},
        {7, &RandomPlayer::drag},
        {2, &RandomPlayer::hold},
        {7, &RandomPlayer::back},
        {20, &RandomPlayer::wait},
        {2, &RandomPlayer::goAway},
        {4, &RandomPlayer::changeAnswers},
    }};
    int total = 0;
    for (const Input& input : kInputs)
        total += input.weight;
    // Walks the table, taking off each weight that is passed. A draw of 30 fails against 28,
    // becomes 2, and is below 3, so it plays tapTwice; a draw of 31 becomes 3, then 0, and plays
    // tapCard.
    int drawn = m_chance.below(total);
    for (const Input& input : kInputs) {
        if (drawn < input.weight) {
            (this->*input.play)();
            return;
        }
        drawn -= input.weight;
    }
}

void RandomPlayer::tapWidget()
{
    // An errand takes the place of the tap, so that one call still gives one input.
    if (runErrand())
        return;
    const std::vector<Widget*> widgets = touchableWidgets(m_driver);
    if (widgets.empty())
        return tapAnywhere();
    m_driver.tap(drive::Driver::centerPixel(
        *widgets[static_cast<std::size_t>(m_chance.below(static_cast<int>(widgets.size())))]));
}

// It draws nothing on a screen without an errand, so that a save without any is played as before.
bool RandomPlayer::runErrand()
{
    const std::string front = m_driver.frontName();
    const auto errand = std::ranges::find(m_vErrands, front, &Errand::front);
    // The search comes first, so that the draw is made only where an errand exists. With oneIn at
    // 1 the draw can only be 0, and the errand is tried every time.
    if (errand == m_vErrands.end() || m_chance.below(errand->oneIn) != 0)
        return false;
    const std::string line = errand->line();
    if (line.empty())
        return false;
    drive::runCommand(m_driver, line);
    return true;
}

/// As an impatient finger does, which must not buy or start anything twice.
void RandomPlayer::tapTwice()
{
    const std::vector<Widget*> widgets = touchableWidgets(m_driver);
    // The point is settled before the first tap. Looking again between the taps could aim the
    // second at another widget, if the first changed the screen.
    const Vec2 at = widgets.empty()
                        ? anywhere()
                        : drive::Driver::centerPixel(
                              *widgets[static_cast<std::size_t>(m_chance.below(static_cast<int>(widgets.size())))]);
    m_driver.tap(at);
    m_driver.tap(at);
}

void RandomPlayer::tapCard()
{
    const GameQuillacre* board = drive::findBoard();
    if (!board)
        return tapWidget();
    std::vector<int> exposed;
    for (const auto& [id, card] : board->getCardInfos())
        if (isExposed(card) && spriteOf(card).isShown())
            exposed.push_back(id);
    // A board without an exposed, shown card still gets an input, from the stock if it has one.
    if (exposed.empty())
        return tapStock();
    drive::BoardHand(m_driver).tapCard(
        exposed[static_cast<std::size_t>(m_chance.below(static_cast<int>(exposed.size())))]);
}

void RandomPlayer::tapStock()
{
    const GameQuillacre* board = drive::findBoard();
    // The test for an empty stock must stay ahead of back(), which is undefined on an empty
    // container.
    if (!board || board->getPoolCards().empty() || !spriteOf(board->getPoolCards().back()).isShown())
        return tapAnywhere();
    drive::BoardHand(m_driver).tapStock();
}

void RandomPlayer::tapAnywhere()
{
    m_driver.tap(anywhere());
}

void RandomPlayer::drag()
{
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    // From 1 to 40 moves, so the division below has no zero divisor.
    const int frames = 1 + m_chance.below(kMostDragFrames);
    m_driver.touch(TouchPhase::Began, from);
    // Counting from 1 makes the last move land exactly on the end point: 4 frames give shares of
    // 0.25, 0.5, 0.75 and 1.
    for (int frame = 1; frame <= frames; ++frame)
        m_driver.touch(TouchPhase::Moved, mix(from, to, static_cast<float>(frame) / frames));
    m_driver.touch(TouchPhase::Ended, to);
}

/// A finger that rests, and now and then leaves the game while still down.
void RandomPlayer::hold()
{
    const Vec2 at = anywhere();
    m_driver.touch(TouchPhase::Began, at);
    for (int frames = m_chance.below(kMostHoldFrames); frames > 0; --frames)
        m_driver.step();
    // The absence falls between the touch's beginning and its end, so the game comes back to a
    // touch still open.
    if (m_chance.below(4) == 0)
        m_driver.away(m_chance.pick<float>(kTimesAway));
    m_driver.touch(m_chance.below(4) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, at);
}

/// Now and then several in a row, before any screen has finished opening or closing.
void RandomPlayer::back()
{
    // One time in three it presses 2 to 4 times, otherwise once.
    for (int times = m_chance.below(3) == 0 ? 2 + m_chance.below(kMostBacks - 1) : 1; times > 0; --times)
        m_driver.back();
}

void RandomPlayer::wait()
{
    m_driver.wait(m_chance.between(0, kLongestWait));
}

void RandomPlayer::goAway()
{
    m_driver.away(m_chance.pick<float>(kTimesAway));
}

void RandomPlayer::changeAnswers()
{
    const auto question = static_cast<desktop::Question>(m_chance.below(3));
    const auto reply = static_cast<desktop::Reply>(m_chance.below(3));
    m_driver.host().answer(question, reply, m_chance.pick<float>(kAnswerDelays));
    // Answers to other questions leave the flag as it was, since it mirrors the last reply set for
    // videos. The session reads it to count the videos that stay unanswered.
    if (question == desktop::Question::Video)
        m_bIsVideoLeftUnanswered = reply == desktop::Reply::Never;
}

Vec2 RandomPlayer::anywhere()
{
    // One draw serves both axes. With a margin of 0.05, a window 1000 wide gives x from -50 to
    // 1050, so many of these points still land inside.
    const float margin = m_chance.below(kStrayOneIn) == 0 ? kStrayMargin : 0;
    const Size size = view().frameSize();
    return {m_chance.between(-margin, 1 + margin) * size.width, m_chance.between(-margin, 1 + margin) * size.height};
}

} // namespace monkey
