#pragma once

#include "engine/base/Geometry.h"
#include "monkey/Chance.h"
#include "monkey/Saves.h"

#include <vector>

namespace drive {
class Driver;
}
namespace engine {
class Widget;
}

namespace monkey {

/// Plays like a child at the screen: taps anywhere, on buttons and on cards, drags, holds, presses back, leaves the
/// game and comes back, and changes how and how late the host answers purchases, videos and sign-ins.
class RandomPlayer
{
public:
    RandomPlayer(drive::Driver& driver, std::uint64_t seed, std::vector<Errand> errands = {})
        : m_driver(driver), m_chance(seed), m_vErrands(std::move(errands))
    {}

    /// One input, and the frames that it takes.
    void act();

    /// Whether the host is now told to leave videos unanswered.
    bool getIsVideoLeftUnanswered() const { return m_bIsVideoLeftUnanswered; }

    /// The buttons and other widgets of the front screen that a touch would reach now, in the order of the tree.
    static std::vector<engine::Widget*> touchableWidgets(const drive::Driver& driver);

private:
    void tapWidget();
    /// False when it has nothing to do here, or chose not to.
    bool runErrand();
    void tapTwice();
    void tapCard();
    void tapStock();
    void tapAnywhere();
    void drag();
    void hold();
    void back();
    void wait();
    void goAway();
    void changeAnswers();

    /// Somewhere in the window, or now and then a little outside it.
    engine::Vec2 anywhere();

    drive::Driver& m_driver;
    Chance m_chance;
    std::vector<Errand> m_vErrands;
    bool m_bIsVideoLeftUnanswered = false;
};

} // namespace monkey
