/*
 * Steps the stage, times the frames it draws and sums them up as percentiles and a list of the
 * slowest. Frames that are not drawn advance the stage and the frame count but leave no time
 * behind. Frames during a change of scene are kept with a mark, by which percentile() and
 * slowest() can pass over them.
 */
#include "FrameClock.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "screens/map/UILoading.h"
#include "screens/map/UINext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace bench {

void FrameClock::step(float elapsed)
{
    // The count includes undrawn frames: with m_drawEvery at 8, frames 0, 8 and 16 are drawn. It
    // must not be 0.
    const bool isDrawn = m_frames++ % m_drawEvery == 0;
    // Both are read before the step, which may replace the scene. The old pointer is only compared
    // afterwards, never followed.
    const Scene* before = stage().scene();
    const bool wasSwitching = isSwitching();
    const auto start = std::chrono::steady_clock::now();
    if (isDrawn) {
        if (!m_target) {
            const Size size = view().frameSize();
            m_surface.emplace(static_cast<int>(size.width), static_cast<int>(size.height), PixelFormat::Rgba8888);
            m_target.emplace(*m_surface);
        }
        Renderer renderer(m_list, view().visibleRect());
        stage().step(elapsed, renderer);
        m_target->paint(m_list, kBlack);
        // GL may queue its work, so without this wait the time could end before the frame is
        // rasterised.
        glFinish();
    } else {
        stage().step(elapsed);
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!isDrawn)
        return;
    // A frame quicker than the budget still occupies its whole slot in a window, while a slower
    // one counts in full.
    m_windowSeconds += std::max(milliseconds, kFrameBudgetMilliseconds) / 1000;
    if (!m_isKeeping)
        return;
    const bool isSwitch = wasSwitching || isSwitching() || stage().scene() != before;
    m_drawn.push_back({milliseconds, isSwitch, m_describe && !isSwitch ? m_describe() : std::string()});
}

double FrameClock::percentile(double percent, bool withSwitches) const
{
    std::vector<double> times;
    for (const Frame& frame : m_drawn) {
        if (withSwitches || !frame.isSwitch)
            times.push_back(frame.milliseconds);
    }
    if (times.empty())
        return 0;
    std::ranges::sort(times);
    // Nearest rank, counted from 1: the 50th percentile of 5 times gives ceil(2.5) = 3, the third
    // smallest. The clamp lifts the rank 0 of a zero percentile to 1, and needs the list not to be
    // empty.
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(times.size())));
    return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

std::vector<std::string> FrameClock::slowest(std::size_t count) const
{
    std::vector<const Frame*> frames;
    for (const Frame& frame : m_drawn) {
        if (!frame.isSwitch)
            frames.push_back(&frame);
    }
    // Capped first, since the sort's middle iterator must not pass the end.
    count = std::min(count, frames.size());
    std::ranges::partial_sort(frames, frames.begin() + static_cast<std::ptrdiff_t>(count), std::ranges::greater(),
                              &Frame::milliseconds);
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < count; ++index) {
        char line[32];
        std::snprintf(line, sizeof line, "%.1f ms ", frames[index]->milliseconds);
        lines.push_back(line + frames[index]->front);
    }
    return lines;
}

/// The loading screen and the scene switcher build whole screens in single frames, behind a picture that stands still.
bool FrameClock::isSwitching() const
{
    const Scene* scene = stage().scene();
    if (!scene)
        return true;
    return std::ranges::any_of(scene->children(), [](const Node* child) {
        return dynamic_cast<const UINext*>(child) || dynamic_cast<const UILoading*>(child);
    });
}

} // namespace bench
