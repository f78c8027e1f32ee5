/*
 * Builds two actions for the caller to run on a node, and throws reward icons of three kinds over
 * a screen.
 */
#include "screens/common/Flourishes.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "framework/helpers/UITools.h"

using namespace engine;

Action* rockPrize()
{
    // Four turns of 0.05 seconds make a rock of 0.2, and five fill the second. It ends upright at
    // 0.
    return repeat(sequence(rotateTo(0.05f, 10), rotateTo(0.05f, 0), rotateTo(0.05f, -10), rotateTo(0.05f, 0)), 5);
}

Action* bobForever(float height)
{
    return repeatForever(sequence(moveBy(0.5f, {0, height}), moveBy(0.5f, {0, -height})));
}

void playDiamondBundleShower(Node* screen, int diamondIcons)
{
    using enum UITools::AddType;
    const Rect middle{view().visibleRect().center(), {}};
    for (const auto& [kind, count] : {std::pair{Coins, 50}, {Life, 5}, {Diamonds, diamondIcons}})
        UITools::playThrowAnimation(screen, kind, middle, count, UITools::kThrowHeight);
}
