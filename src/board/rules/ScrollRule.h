#pragma once

#include "engine/base/Geometry.h"

#include <vector>

/// How a layout that is larger than the screen scrolls: its cards close up to the arrow marker, which stays, until the
/// end marker, which moves with them, is in reach.
class ScrollRule
{
public:
    /// `direction` is the arrow's: the rest of the layout lies 1 below, 2 above, 3 to the right or 4 to the left.
    ScrollRule(int direction, engine::Vec2 arrow, const engine::Rect& reach);

    /// How far to move the layout; zero when that is not worth a move.
    engine::Vec2 getOffset(engine::Vec2 endMarker, const std::vector<engine::Vec2>& cards) const;
    bool getIsEndInView(engine::Vec2 endMarker) const;

private:
    enum Direction
    {
        Down = 1,
        Up,
        Right,
        Left,
    };

    bool getIsSideways() const { return m_nDirection == Right || m_nDirection == Left; }
    float getOverhang(engine::Vec2 endMarker) const;
    float limitByCard(float distance, float cardGap) const;

    int m_nDirection;
    engine::Vec2 m_cArrow;
    engine::Rect m_cReach;
};
