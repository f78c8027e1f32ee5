/*
 * Works out the length of a vector and the overlap of two rectangles.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const
{
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const
{
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    // Spans 0 to 10 and 20 to 30 would give a width of -10, which becomes 0.
    return {x, y, std::max(std::min(right(), other.right()) - x, 0.0f),
            std::max(std::min(top(), other.top()) - y, 0.0f)};
}

} // namespace engine
