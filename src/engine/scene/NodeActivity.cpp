/*
 * Ties a node's actions and timed callbacks to the shared action runner and scheduler. The node
 * holds a reference to each action it runs and tells the runner separately, so the two must change
 * together. Schedules name the node both as owner and as the node that must be active for time to
 * pass.
 */
#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Calling scheduleUpdate again replaces the earlier entry, as the key is the same.
constexpr std::string_view kUpdateKey = "Node::update";

} // namespace

Action* Node::run(Action* action)
{
    if (!action)
        return nullptr;
    actionRunner().withdraw(*action);
    m_actions.emplace_back(action);
    actionRunner().add(*action, *this);
    return action;
}

Action* Node::run(Action* action, int tag)
{
    if (action)
        action->setTag(tag);
    return run(action);
}

void Node::stopAction(Action* action)
{
    // The list may hold the last reference, and the runner still needs the action after the erase.
    const Ref<Action> keep = action;
    if (std::erase(m_actions, action) > 0)
        actionRunner().remove(*action);
}

void Node::stopActions(int tag)
{
    while (Action* action = actionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    // The list is emptied first, while the exchanged copy keeps the actions alive until the loop
    // ends.
    for (Action* action : std::exchange(m_actions, {}))
        actionRunner().remove(*action);
}

Action* Node::actionByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_actions, [&](const Action* action) { return action->tag() == tag; });
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::schedule(std::string_view key, std::function<void(float)> callback, float interval)
{
    scheduler().schedule(this, key, std::move(callback), {.interval = interval, .node = this});
}

void Node::unschedule(std::string_view key)
{
    scheduler().unschedule(this, key);
}

void Node::scheduleUpdate(int priority)
{
    scheduler().schedule(this, kUpdateKey, [this](float elapsed) { update(elapsed); },
                         {.priority = priority, .node = this});
}

} // namespace engine
