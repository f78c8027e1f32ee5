#include "framework/screen/Transition.h"

#include "engine/transitions/Transition.h"

using namespace engine;

namespace tarv {
namespace {

static_assert(static_cast<int>(TransitionType::SlideInBottom) == kTransitionKindCount,
              "the engine lists its transitions in the same order, without None");

bool isFlip(TransitionType type)
{
    return type >= TransitionType::FlipHorizontal && type <= TransitionType::ZoomFlipAngular;
}

/// Right over or down over, rather than left over or up over.
bool flipsSecondWay(TransitionType type, int orientation)
{
    if (orientation == 0)
        return type != TransitionType::FlipVertical && type != TransitionType::ZoomFlipVertical;
    return orientation == 2 || orientation == 4;
}

} // namespace

Transition* makeTransition(TransitionType type, const TransitionParam& param)
{
    if (type <= TransitionType::None || type > TransitionType::SlideInBottom)
        return nullptr;
    const bool reversed =
        isFlip(type) ? flipsSecondWay(type, param.orientation) : type == TransitionType::PageTurn && param.backwards;
    return make<Transition>(static_cast<TransitionKind>(static_cast<int>(type) - 1), param.duration, reversed);
}

} // namespace tarv
