/*
 * Races the engine's stage against bare GL, drawing by turns into the same render target, and sums
 * up the times. A FrameRace warms both up and compares their pictures once when it is made, so the
 * scene must be on the stage before that. Each run then adds one timing per side, and the figures
 * are worked out at the end. One entry point returns them, the other hands them to Google
 * Benchmark as counters.
 */
#include "FrameComparison.h"

#include "BareGl.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

using namespace engine;

namespace bench {

namespace {

class Timings
{
public:
    template <typename Work>
    void measure(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        m_milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Sorts in place, so the order of measuring is lost. Of 200 timings, 99 picks index 198.
    // Throws when there are no timings, or for a percent of 100.
    double percentile(std::size_t percent)
    {
        std::ranges::sort(m_milliseconds);
        return m_milliseconds.at(m_milliseconds.size() * percent / 100);
    }

private:
    std::vector<double> m_milliseconds;
};

/// A few pixels along the edges of turned quads may fall either way.
bool lookAlike(const Image& one, const Image& other)
{
    std::size_t different = 0;
    // Compares red alone, and forgives a difference of 2 for rounding. Both images must have the
    // same size.
    for (std::size_t pixel = 0; pixel < one.pixels.size(); ++pixel)
        different += std::abs(one.pixels[pixel].r - other.pixels[pixel].r) > 2;
    // A frame of 1280 by 720 has 921,600 pixels, so up to 920 may differ.
    return different < one.pixels.size() / 1000;
}

/// Turn about, so that a busy machine slows both alike.
class FrameRace
{
public:
    FrameRace() : m_surface(BareGl::kWidth, BareGl::kHeight, PixelFormat::Rgba8888), m_target(m_surface)
    {
        // The first frames upload textures and compile programs.
        drawBare();
        // Has to be read now, as the stage paints over the same target.
        const Image barePicture = m_target.readPixels();
        drawStage();
        m_looksAlike = lookAlike(barePicture, m_target.readPixels());
        // Forgets the draw calls of the warm-up, so that the maximum covers measured frames only.
        m_drawCalls = 0;
    }

    void run()
    {
        m_bare.measure([this] { drawBare(); });
        m_whole.measure([this] { drawStage(); });
    }

    // Needs at least one run before it, or the percentiles throw. The ratio is of medians: 6 ms
    // against 4 ms gives 1.5.
    FrameFigures figures()
    {
        return {.bareMilliseconds = m_bare.percentile(50),
                .frameMilliseconds = m_whole.percentile(50),
                .frameP99Milliseconds = m_whole.percentile(99),
                .ratio = m_whole.percentile(50) / m_bare.percentile(50),
                .stepMilliseconds = m_recording.percentile(50),
                .mostDrawCalls = m_drawCalls,
                .looksAlike = m_looksAlike};
    }

private:
    void drawBare()
    {
        // The stage's own count sets how far the cards are turned, so there is no second counter
        // to drift from it.
        m_bareGl.drawFrame(static_cast<int>(stage().frameCount()));
        // Waits until the drawing is done; otherwise the time would cover little more than handing
        // over the commands.
        glFinish();
    }

    void drawStage()
    {
        // The painter's count keeps running, so a frame's share is the difference.
        const int before = Painter::drawCalls();
        Renderer renderer(m_list, view().visibleRect());
        // Timed inside the measurement of the whole frame, so the step's time is a part of the
        // frame's and not an addition to it.
        m_recording.measure([&] { stage().step(stage().frameInterval(), renderer); });
        m_target.paint(m_list, kBlack);
        glFinish();
        m_drawCalls = std::max(m_drawCalls, Painter::drawCalls() - before);
    }

    // The target is made from the surface, so the surface must stay declared before it.
    Texture m_surface;
    RenderTarget m_target;
    BareGl m_bareGl;
    DrawList m_list;
    Timings m_bare, m_whole, m_recording;
    int m_drawCalls = 0;
    bool m_looksAlike = false;
};

} // namespace

FrameFigures compareFrames(int frames)
{
    FrameRace race;
    for (int frame = 0; frame < frames; ++frame)
        race.run();
    return race.figures();
}

void compareFrames(benchmark::State& state, bool mustLookAlike)
{
    // Made outside the loop, which keeps the warm-up out of the benchmark's own timing.
    FrameRace race;
    for ([[maybe_unused]] auto iteration : state)
        race.run();
    const FrameFigures figures = race.figures();
    // Reports the error without setting any counters, since times for different pictures say
    // nothing.
    if (mustLookAlike && !figures.looksAlike)
        return state.SkipWithError("The stage does not show what bare GL does");
    state.counters["bare_ms"] = figures.bareMilliseconds;
    state.counters["frame_ms"] = figures.frameMilliseconds;
    state.counters["frame_p99_ms"] = figures.frameP99Milliseconds;
    state.counters["ratio"] = figures.ratio;
    state.counters["step_ms"] = figures.stepMilliseconds;
    state.counters["draw_calls"] = figures.mostDrawCalls;
}

} // namespace bench
