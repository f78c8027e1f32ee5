#include "screens/common/Flourishes.h"

#include "engine/actions/Actions.h"

using namespace engine;

Action* rockPrize()
{
    return repeat(sequence(rotateTo(0.05f, 10), rotateTo(0.05f, 0), rotateTo(0.05f, -10), rotateTo(0.05f, 0)), 5);
}

Action* bobForever(float height)
{
    return repeatForever(sequence(moveBy(0.5f, {0, height}), moveBy(0.5f, {0, -height})));
}
