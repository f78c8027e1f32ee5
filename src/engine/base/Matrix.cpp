/*
 * Builds rotations, maps rectangles to their bounds and inverts affine maps.
 */
#include "engine/base/Matrix.h"

#include <algorithm>
#include <cmath>

namespace engine {

Matrix Matrix::rotation(float clockwiseDegrees)
{
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    const float sine = std::sin(toRadians(clockwiseDegrees));
    // With y up, 90 degrees takes (0, 1) to (1, 0), which is clockwise.
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin);
    const Vec2 across{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // An edge that points left or down moves the corner by its negative part. A 4 by 2 rectangle
    // at the origin, turned 90 degrees, has the edges (0, -4) and (2, 0), so the result starts at
    // (0, -4) and measures 2 by 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Matrix Matrix::inverse() const
{
    constexpr float kFarAway = -1e6f;
    const float determinant = a * d - b * c;
    // Also catches determinants that are subnormal, infinite or NaN, which would spoil the
    // divisions.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
