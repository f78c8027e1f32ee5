#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// A panel that lines its children up from the top left and scrolls them under the finger, with inertia. Items come
/// and go as ordinary children. It has no scroll bar.
class ListView : public Panel
{
public:
    enum class Direction
    {
        Vertical,
        Horizontal
    };

    explicit ListView(Direction direction = Direction::Vertical);

    void setGap(float gap);
    void setSize(Size size) override;

    /// 0 shows the start of the items and 100 their end.
    void jumpToPercent(float percent);
    /// How far the items have scrolled from their start, in units.
    float scrollOffset() const { return m_offset; }
    /// Whether the finger has moved far enough that its touch is no longer a tap.
    bool isDragging() const { return m_drag == Drag::Scrolling; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    /// Scrolls with a touch that this list or a widget in it took. Hearing of one event twice does no harm.
    void followTouch(TouchPhase phase, Vec2 point);

    void visit(Renderer& renderer) override;

protected:
    Widget* cloneContent() const override;
    void childrenChanged() override;

private:
    enum class Drag
    {
        None,
        Touching,
        Scrolling
    };

    float along(Size size) const;
    float along(Vec2 worldPoint) const;
    float scrollRange() const;
    void scrollTo(float offset);
    void dragTo(float finger);
    void measureSpeed(float elapsed);
    void coast(float elapsed);

    Direction m_direction;
    float m_gap = 0;
    float m_offset = 0;
    Drag m_drag = Drag::None;
    float m_finger = 0;
    float m_measuredOffset = 0;
    float m_speed = 0;
};

} // namespace engine
