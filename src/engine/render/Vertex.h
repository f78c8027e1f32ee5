#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>

namespace engine {

struct Vertex
{
    Vec2 position;
    /// Towards the viewer. It counts only while the depth test is on.
    float depth = 0;
    Color color;
    /// From the texture's top left.
    Vec2 texCoord;
};

/// Four corners: lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// Shows in `box` the part `texCoords` of a texture, whose origin is that part's top left.
constexpr Quad makeQuad(const Rect& box, const Rect& texCoords, Color color)
{
    const Vec2 first = texCoords.origin;
    const Vec2 last{texCoords.right(), texCoords.top()};
    return {{{{box.left(), box.bottom()}, 0, color, {first.x, last.y}},
             {{box.right(), box.bottom()}, 0, color, last},
             {{box.left(), box.top()}, 0, color, first},
             {{box.right(), box.top()}, 0, color, {last.x, first.y}}}};
}

constexpr Color premultiplied(Color color)
{
    return color * Color{color.a, color.a, color.a, 255};
}

} // namespace engine
