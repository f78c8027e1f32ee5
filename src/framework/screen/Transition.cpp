/*
 * Turns the game's transition numbers into the engine's kinds, folds the repeated flips onto the
 * first three, and works out the direction flag.
 */
#include "framework/screen/Transition.h"

#include "engine/transitions/Transition.h"

using namespace engine;

namespace tarv {
namespace {

constexpr int kFlipsAgain = 3;

static_assert(static_cast<int>(TransitionType::SlideInBottom) - kFlipsAgain == kTransitionKindCount,
              "the engine lists its transitions in the same order, without None and the flips again");

TransitionKind kindOf(TransitionType type)
{
    int number = static_cast<int>(type);
    // FlipVerticalAgain is 22, less 3 is 19, the number of FlipVertical, and both end up as 18.
    // The later types close the gap in the same way: ShrinkGrow goes from 24 to 20.
    if (type >= TransitionType::FlipHorizontalAgain)
        number -= kFlipsAgain;
    return static_cast<TransitionKind>(number - 1);
}

bool isFlip(TransitionKind kind)
{
    return kind >= TransitionKind::FlipHorizontal && kind <= TransitionKind::FlipAngular;
}

/// Right over or down over, rather than left over or up over.
bool flipsSecondWay(TransitionKind kind, int orientation)
{
    // The usual way differs by flip: the vertical one goes up over, the other two go right over.
    if (orientation == 0)
        return kind != TransitionKind::FlipVertical;
    return orientation == 2 || orientation == 4;
}

} // namespace

Transition* makeTransition(TransitionType type, const TransitionParam& param)
{
    // Checked before the conversion, since None would become kind -1.
    if (type <= TransitionType::None || type > TransitionType::SlideInBottom)
        return nullptr;
    const TransitionKind kind = kindOf(type);
    const bool reversed =
        isFlip(kind) ? flipsSecondWay(kind, param.orientation) : kind == TransitionKind::PageTurn && param.backwards;
    return make<Transition>(kind, param.duration, reversed);
}

} // namespace tarv
