#include "engine/graphics/Snapshot.h"

#include "engine/render/DrawList.h"
#include "engine/render/GlContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

constexpr float kLargestSide = 8192;

int wholePixels(float length)
{
    return std::max(static_cast<int>(std::lround(length)), 1);
}

} // namespace

Texture* snapshot(Node& node)
{
    return snapshot(node, {{}, node.size()}, kTransparent);
}

Texture* snapshot(Node& node, const Rect& area, Color background)
{
    if (!(area.size.width > 0 && area.size.height > 0))
        return nullptr;
    const auto list = std::make_shared<DrawList>();
    Renderer renderer(*list, area);
    renderer.transformed(node.worldTransform().inverse(), [&] { node.visit(renderer); });

    // Until something is rasterised the picture stays a list, which a run without screenshots never paints.
    const bool paintsNow = GlContext::isOnScreen() || (list->hasCustomCommands && GlContext::exists());
    const float scale = std::min(view().pixelsPerUnit(), kLargestSide / std::max(area.size.width, area.size.height));
    auto* texture = make<Texture>(wholePixels(area.size.width * scale), wholePixels(area.size.height * scale),
                                  PixelFormat::Rgba8888, 1 / scale,
                                  [=](Texture& target) { RenderTarget(target).paint(*list, background, paintsNow); });
    if (paintsNow)
        texture->glName();
    return texture;
}

Image screenshot()
{
    DrawList list;
    Renderer renderer(list, view().visibleRect());
    stage().draw(renderer);

    const Size frame = view().frameSize();
    Texture texture(wholePixels(frame.width), wholePixels(frame.height), PixelFormat::Rgba8888);
    RenderTarget target(texture);
    target.paint(list, kBlack);
    return target.readPixels();
}

} // namespace engine
