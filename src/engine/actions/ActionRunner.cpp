#include "engine/actions/ActionRunner.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Action& action, Node& owner)
{
    action.m_owner = &owner;
    if (!std::exchange(action.m_listed, true))
        m_actions.emplace_back(&action);
    action.start(&owner);
}

void ActionRunner::remove(Action& action)
{
    action.m_owner = nullptr;
    if (&action != m_stepping)
        action.stop();
}

void ActionRunner::withdraw(Action& action)
{
    if (action.m_owner)
        action.m_owner->stopAction(&action);
}

void ActionRunner::step(float elapsed)
{
    // What a callback starts takes its first step in the same frame, so that a new node never shows unprepared.
    // The limit keeps a callback that restarts itself at once from holding up the frame.
    constexpr int kGenerations = 4;
    std::size_t next = 0;
    for (int generation = 0; generation < kGenerations; ++generation) {
        for (const std::size_t end = m_actions.size(); next < end; ++next)
            stepAction(*m_actions[next], elapsed);
    }
    dropEnded();
}

void ActionRunner::stepAction(Action& action, float elapsed)
{
    if (!action.m_owner || !action.m_owner->isActive())
        return;
    const Ref<Node> node = action.m_owner;
    m_stepping = &action;
    action.step(elapsed);
    m_stepping = nullptr;

    if (!action.m_owner)
        action.stop();
    else if (action.isDone())
        withdraw(action);
}

void ActionRunner::dropEnded()
{
    // The pool does the releasing, as destructors may stop further actions.
    std::erase_if(m_actions, [](Action* action) {
        if (action->m_owner)
            return false;
        action->m_listed = false;
        action->retain();
        action->autorelease();
        return true;
    });
}

ActionRunner& actionRunner()
{
    static auto* instance = new ActionRunner;
    return *instance;
}

} // namespace engine
