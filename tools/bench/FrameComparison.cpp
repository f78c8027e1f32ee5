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
    for (std::size_t pixel = 0; pixel < one.pixels.size(); ++pixel)
        different += std::abs(one.pixels[pixel].r - other.pixels[pixel].r) > 2;
    return different < one.pixels.size() / 1000;
}

} // namespace

void compareFrames(benchmark::State& state, bool mustLookAlike)
{
    Texture surface(BareGl::kWidth, BareGl::kHeight, PixelFormat::Rgba8888);
    RenderTarget target(surface);
    BareGl bareGl;
    DrawList list;
    Timings bare, whole, recording;
    int drawCalls = 0;

    const auto drawBare = [&] {
        bareGl.drawFrame(static_cast<int>(stage().frameCount()));
        glFinish();
    };
    const auto drawStage = [&] {
        const int before = Painter::drawCalls();
        Renderer renderer(list, view().visibleRect());
        recording.measure([&] { stage().step(stage().frameInterval(), renderer); });
        target.paint(list, kBlack);
        glFinish();
        drawCalls = std::max(drawCalls, Painter::drawCalls() - before);
    };

    // The first frames upload textures and compile programs.
    drawBare();
    const Image barePicture = target.readPixels();
    drawStage();
    if (mustLookAlike && !lookAlike(barePicture, target.readPixels()))
        return state.SkipWithError("The stage does not show what bare GL does");

    for ([[maybe_unused]] auto iteration : state) {
        bare.measure(drawBare);
        whole.measure(drawStage);
    }
    state.counters["bare_ms"] = bare.percentile(50);
    state.counters["frame_ms"] = whole.percentile(50);
    state.counters["frame_p99_ms"] = whole.percentile(99);
    state.counters["ratio"] = whole.percentile(50) / bare.percentile(50);
    state.counters["step_ms"] = recording.percentile(50);
    state.counters["draw_calls"] = drawCalls;
}

} // namespace bench
