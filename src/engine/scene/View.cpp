/*
 * Converts between frame pixels, whose y runs down, and world units, whose y runs up, by one
 * factor for both axes.
 */
#include "engine/scene/View.h"

namespace engine {

// A 2000 by 1000 frame with a 1000 by 1000 reference and a 500 by 500 design gives 1000 by 500
// units.
Size View::windowSize() const
{
    const Size design = designSize();
    const Size reference = referenceSize();
    return {m_frameSize.width * design.width / reference.width, m_frameSize.height * design.height / reference.height};
}

Size View::visibleSize() const
{
    const float width = windowSize().width;
    return {width, m_frameSize.height * width / m_frameSize.width};
}

Vec2 View::toWorld(Vec2 pixel) const
{
    return visibleOrigin() + Vec2{pixel.x, m_frameSize.height - pixel.y} / pixelsPerUnit();
}

Vec2 View::toPixel(Vec2 world) const
{
    const Vec2 fromBottom = (world - visibleOrigin()) * pixelsPerUnit();
    return {fromBottom.x, m_frameSize.height - fromBottom.y};
}

View& view()
{
    static auto* instance = new View;
    return *instance;
}

} // namespace engine
