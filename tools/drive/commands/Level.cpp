/*
 * Drags a map until the button of a level is within reach, and then presses it. The main map moves
 * sideways and the others up and down, each with its own helper. Both helpers measure how far the
 * button is from a fixed point, drag by a limited distance and measure again. A separate check
 * reports a map as busy while it is being set up or delays its clicks.
 */
#include "drive/Extensions.h"
#include "engine/scene/View.h"
#include "screens/map/UISelectLevel.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace drive {
namespace {

// After this many drags the helpers return without an error, and the button is pressed wherever it
// is.
constexpr int kMostDrags = 40;
constexpr int kFramesToRest = 20;

/// The finger rests before it lifts, so that the map does not coast on.
void dragMap(Driver& driver, Vec2 from, Vec2 to)
{
    driver.touch(TouchPhase::Began, from);
    driver.touch(TouchPhase::Moved, mix(from, to, 0.2f));
    for (int frame = 0; frame < kFramesToRest; ++frame)
        driver.touch(TouchPhase::Moved, to);
    driver.touch(TouchPhase::Ended, to);
}

void bringIntoView(Driver& driver, const Node& button)
{
    const float reach = view().frameSize().width * 0.48f;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Positive when the button is left of the centre, which calls for a drag to the right. In
        // a frame 1000 wide the reach is 480: a button at -700 moves to -220 and then to 260, if
        // the map follows the finger exactly.
        const float offset = view().frameSize().center().x - Driver::centerPixel(button).x;
        if (std::abs(offset) <= reach)
            return;
        const Vec2 from = view().frameSize().center();
        dragMap(driver, from, from + Vec2{std::clamp(offset, -reach, reach), 0});
    }
}

/// The balance map scrolls up and down. It is dragged by its sky, until the button is clear of the bars.
void bringBetweenBars(Driver& driver, const Node& button)
{
    const float reach = view().frameSize().height * 0.25f;
    const Vec2 from = view().frameSize().at({0.2f, 0.5f});
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float offset = from.y - Driver::centerPixel(button).y;
        if (std::abs(offset) <= reach)
            return;
        // Always a full reach. The button is farther away than that here, so one drag cannot carry
        // it past the middle.
        dragMap(driver, from, from + Vec2{0, std::copysign(reach, offset)});
    }
}

const Command level("level N", [](Driver& driver, Arguments& arguments, Json::Value&) {
    const int number = arguments.integer();
    const auto* map = dynamic_cast<MapScreen*>(driver.front());
    if (!map)
        throw Failure(driver.frontName() + " is in front, and no map");
    const Ref<Button> button = map->getButtonWithLevel(number);
    if (!button)
        throw Failure("The map does not show level " + std::to_string(number));
    if (dynamic_cast<const UISelectLevel*>(map))
        bringIntoView(driver, *button);
    else
        bringBetweenBars(driver, *button);
    driver.press(*button);
});

const BusyCheck mapIsBusy([](Node& front) {
    const auto* map = dynamic_cast<MapScreen*>(&front);
    const auto* mainMap = dynamic_cast<UISelectLevel*>(&front);
    return (map && !map->getIsInitComplete()) || (mainMap && mainMap->getIsClickDelayed());
});

} // namespace
} // namespace drive
