#pragma once

#include "engine/base/Color.h"

namespace engine {
class Transition;
}

namespace tarv {

/// How one scene gives way to the next.
enum class TransitionType
{
    None,
    JumpZoom,
    RadialWipeCounterClockwise,
    RadialWipeClockwise,
    HorizontalWipe,
    VerticalWipe,
    WipeOutwards,
    WipeInwards,
    CrossFade,
    PageTurn,
    FadeTilesToTopRight,
    FadeTilesToBottomLeft,
    FadeRowsUp,
    FadeRowsDown,
    TurnOffTiles,
    SplitRows,
    SplitColumns,
    FadeThroughBlack,
    FlipHorizontal,
    FlipVertical,
    FlipAngular,
    /// The three flips once more, under numbers of their own.
    FlipHorizontalAgain,
    FlipVerticalAgain,
    FlipAngularAgain,
    ShrinkGrow,
    RotoZoom,
    MoveInLeft,
    MoveInRight,
    MoveInBottom,
    MoveInTop,
    SlideInLeft,
    SlideInRight,
    SlideInTop,
    SlideInBottom,
};

struct TransitionParam
{
    float duration = 0;
    /// For the page turn.
    bool backwards = false;
    engine::Color color = engine::kBlack;
    /// For the flips: 0 is the flip's usual way, 2 and 4 are right or down over, anything else left or up over.
    int orientation = 0;
};

/// Null when the type names no transition.
engine::Transition* makeTransition(TransitionType type, const TransitionParam& param);

} // namespace tarv
