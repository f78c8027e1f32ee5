/*
 * Gives the second half of a blink `wasVisible()` and the first half its opposite.
 */
#include "framework/actions/BlinkM.h"

#include "engine/scene/Node.h"

namespace tarv {

void BlinkM::update(float t)
{
    target()->setVisible(isSecondHalfOfBlink(t) == wasVisible());
}

} // namespace tarv
