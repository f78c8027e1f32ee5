#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix
{
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Matrix translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(float clockwiseDegrees);
    /// Stretches one rectangle, which must have an area, over another.
    static constexpr Matrix between(const Rect& from, const Rect& to)
    {
        const float x = to.size.width / from.size.width;
        const float y = to.size.height / from.size.height;
        return {x, 0, 0, y, to.left() - from.left() * x, to.bottom() - from.bottom() * y};
    }

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// The map that applies `first`, then this one.
    constexpr Matrix operator*(const Matrix& first) const
    {
        const Vec2 origin = apply(Vec2{first.tx, first.ty});
        return {a * first.a + c * first.b,
                b * first.a + d * first.b,
                a * first.c + c * first.d,
                b * first.c + d * first.d,
                origin.x,
                origin.y};
    }

    /// A map that flattens the plane has no inverse; it gives one that sends every point far away, so nothing is hit.
    Matrix inverse() const;
};

} // namespace engine
