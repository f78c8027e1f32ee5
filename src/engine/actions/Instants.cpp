/*
 * Builds the timeless steps as CallActions around small functions, so they have a duration of 0
 * and act once for each start, on the node they were started on.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/CallAction.h"
#include "engine/scene/Node.h"

namespace engine {

Action* call(std::function<void()> function)
{
    // The wrapping lambda itself is never empty, so the check in CallAction cannot catch an empty
    // function; the one in here does.
    return callWithTarget([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

Action* callWithTarget(std::function<void(Node*)> function)
{
    return make<CallAction>(std::move(function));
}

Action* show()
{
    return callWithTarget([](Node* node) { node->setVisible(true); });
}

Action* hide()
{
    return callWithTarget([](Node* node) { node->setVisible(false); });
}

Action* place(Vec2 position)
{
    return callWithTarget([position](Node* node) { node->setPosition(position); });
}

Action* removeSelf()
{
    return callWithTarget([](Node* node) { node->removeFromParent(); });
}

} // namespace engine
