#pragma once

#include "drive/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Draws the frames that the driver steps, as the desktop's window would with the software rasteriser, and times each.
class FrameClock : public drive::FramePainter
{
public:
    static constexpr double kFrameBudgetMilliseconds = 1000.0 / drive::Driver::kFramesPerSecond;

    /// Names what is in front, for the list of the slowest frames.
    void describeWith(std::function<std::string()> describe) { m_describe = std::move(describe); }
    /// Draws one frame in so many; the others are only traversed, as the scripted player does.
    void drawEvery(int frames) { m_drawEvery = frames; }
    /// Keeps no more frames for the percentiles, so that the clock does not grow over a run that reads none of them.
    void stopKeeping() { m_isKeeping = false; }
    void step(float elapsed) override;

    /// Of the frames that were drawn, outside changes of scene unless asked for.
    double percentile(double percent, bool withSwitches = false) const;
    /// What the frames would have taken in a window that shows at most 60 of them a second.
    double windowSeconds() const { return m_windowSeconds; }
    long long frames() const { return m_frames; }
    /// Outside changes of scene, slowest first, as "12.3 ms UIGameWin".
    std::vector<std::string> slowest(std::size_t count) const;

private:
    struct Frame
    {
        double milliseconds;
        bool isSwitch;
        std::string front;
    };

    bool isSwitching() const;

    std::optional<engine::Texture> m_surface;
    std::optional<engine::RenderTarget> m_target;
    engine::DrawList m_list;
    std::function<std::string()> m_describe;
    std::vector<Frame> m_drawn;
    int m_drawEvery = 1;
    bool m_isKeeping = true;
    long long m_frames = 0;
    double m_windowSeconds = 0;
};

} // namespace bench
