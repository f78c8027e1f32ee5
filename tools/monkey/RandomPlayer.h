#pragma once

#include "engine/base/Geometry.h"
#include "monkey/Chance.h"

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
    RandomPlayer(drive::Driver& driver, std::uint64_t seed) : m_driver(driver), m_chance(seed) {}

    /// One input, and the frames that it takes.
    void act();

    /// The buttons and other widgets of the front screen that a touch would reach now, in the order of the tree.
    static std::vector<engine::Widget*> touchableWidgets(const drive::Driver& driver);

private:
    void tapWidget();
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
};

} // namespace monkey
