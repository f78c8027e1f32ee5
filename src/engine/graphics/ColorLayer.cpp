/*
 * Fills the layer's size with one quad in the displayed colour, premultiplied by its alpha, and
 * draws nothing when that alpha is 0.
 */
#include "engine/graphics/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    Layer::setSize(size);
}

void ColorLayer::draw(Renderer& renderer)
{
    if (!renderer.isRecording() || displayedColor().a == 0)
        return;
    const Quad quad = makeQuad({{}, size()}, {}, premultiplied(displayedColor()));
    renderer.drawQuads({}, {&quad, 1}, worldTransform(), globalZ());
}

} // namespace engine
