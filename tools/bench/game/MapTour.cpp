/*
 * Turns the map's pages through the driver's touches and presses. Each turn drags the sign near
 * the middle of the view, presses it and waits for the next map, so that the following turn starts
 * on a settled page.
 */
#include "MapTour.h"

#include "drive/Driver.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bench {
namespace {

using engine::Vec2;

/// The finger rests before it lifts, so that the map does not coast on.
void dragBy(drive::Driver& driver, float distance)
{
    const Vec2 from = engine::view().frameSize().center();
    const Vec2 to = from + Vec2{distance, 0};
    driver.touch(engine::TouchPhase::Began, from);
    for (int frame = 0; frame < 20; ++frame)
        driver.touch(engine::TouchPhase::Moved, to);
    driver.touch(engine::TouchPhase::Ended, to);
}

void turnPage(drive::Driver& driver, const std::string& sign)
{
    // Keeps a drag from the centre inside the view: at a width of 1280 it spans at most 576
    // pixels, ending at x = 64 or 1216.
    const float reach = engine::view().frameSize().width * 0.45f;
    for (int drags = 0; drags < 60; ++drags) {
        const float offset = engine::view().frameSize().center().x - drive::Driver::centerPixel(driver.locate(sign)).x;
        if (std::abs(offset) < reach)
            break;
        dragBy(driver, std::clamp(offset, -reach, reach));
    }
    driver.press(sign);
    driver.until("UINext");
    driver.until("UISelectLevel");
}

} // namespace

int pageOf(int stage)
{
    // Stages 1 to 200 are page 1, then each page takes 250: 201 to 450 give 2, and 451 gives 3.
    return std::min(stage <= 200 ? 1 : 2 + (stage - 201) / 250, kPages);
}

void visitAllPages(drive::Driver& driver, int page)
{
    for (int next = page; next < kPages; ++next)
        turnPage(driver, "Button_SceneAfter");
    for (int before = kPages; before > page; --before)
        turnPage(driver, "Button_SceneBefore");
}

} // namespace bench
