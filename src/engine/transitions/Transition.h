#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene;

enum class TransitionKind
{
    JumpZoom,
    RadialWipeAnticlockwise,
    RadialWipeClockwise,
    HorizontalWipe,
    VerticalWipe,
    WipeOutwards,
    WipeInwards,
    CrossFade,
    PageTurn,
    TilesToTopRight,
    TilesToBottomLeft,
    RowsUpwards,
    RowsDownwards,
    TilesOff,
    SplitRows,
    SplitColumns,
    FadeThroughBlack,
    FlipHorizontal,
    FlipVertical,
    FlipAngular,
    ShrinkGrow,
    RotoZoom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromBottom,
    MoveInFromTop,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SlideInFromBottom
};

inline constexpr int kTransitionKindCount = static_cast<int>(TransitionKind::SlideInFromBottom) + 1;

/// How one scene gives way to the next: `stage().replaceScene(scene, make<Transition>(kind, seconds))`.
///
/// The scenes change at the end of the frame as ever. For the duration the stage shows this node instead, which plays
/// with a picture of the old scene and the live new one, and takes no input.
class Transition : public Node
{
public:
    /// `reversed` turns the page backwards, and makes a flip go right-over or down-over instead of left-over or
    /// up-over.
    Transition(TransitionKind kind, float duration, bool reversed = false);

    TransitionKind kind() const { return m_kind; }
    float duration() const { return m_duration; }
    bool isReversed() const { return m_reversed; }

    /// For the stage. `outgoing` is drawn once, now.
    void begin(Scene& outgoing, Scene& incoming);
    bool isOver() const { return m_over; }

private:
    TransitionKind m_kind;
    float m_duration;
    bool m_reversed;
    bool m_over = false;
};

} // namespace engine
