#pragma once

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// Shows a percentage of a picture: a sector that sweeps from twelve o'clock, or a bar that grows from a point.
class ProgressTimer : public Node
{
public:
    enum class Shape
    {
        Clockwise,
        Anticlockwise,
        Bar
    };

    ProgressTimer(SpriteFrame* frame, Shape shape);

    float percentage() const { return m_percentage; }
    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    /// A bar grows from `origin`, given as fractions of the size, along each axis on which `axes` is 1 and not 0.
    /// Unless set, it grows from left to right.
    void setBarGrowth(Vec2 origin, Vec2 axes);

protected:
    void draw(Renderer& renderer) override;

private:
    void drawBar(Renderer& renderer) const;
    void drawSector(Renderer& renderer) const;

    Ref<SpriteFrame> m_frame;
    Shape m_shape;
    float m_percentage = 0;
    Vec2 m_barOrigin;
    Vec2 m_barAxes{1, 0};
};

/// An action for a progress timer; it leaves any other node alone.
Action* progressTo(float duration, float percentage);

} // namespace engine
