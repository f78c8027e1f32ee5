#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Steps the running actions of all nodes, in the order they were started. Nodes use it; the game calls `Node::run`.
class ActionRunner
{
public:
    void add(Action& action, Node& owner);
    /// Ends an action that its node has let go of. One that ends itself first finishes what is due in that step,
    /// so a callback may follow `removeSelf`.
    void remove(Action& action);
    /// Takes an action from whichever node runs it.
    void withdraw(Action& action);

    void step(float elapsed);

private:
    void stepAction(Action& action, float elapsed);
    void dropEnded();

    std::vector<Ref<Action>> m_actions;
    Action* m_stepping = nullptr;
};

ActionRunner& actionRunner();

} // namespace engine
