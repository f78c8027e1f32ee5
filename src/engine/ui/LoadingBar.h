#pragma once

#include "engine/ui/PictureWidget.h"

namespace engine {

/// Shows a share of its picture. A plain picture is cut off; a sliced one is drawn shorter and keeps both its ends.
class LoadingBar : public PictureWidget
{
public:
    /// The way the bar grows.
    enum class Direction
    {
        Right,
        Left
    };

    explicit LoadingBar(const Picture& picture = {}, float percent = 100);

    float percent() const { return m_percent; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    void setDirection(Direction direction);

protected:
    Widget* cloneContent() const override;
    void arrangeParts() override;

private:
    float m_percent = 100;
    Direction m_direction = Direction::Right;
};

} // namespace engine
