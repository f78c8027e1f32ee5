/*
 * Owns states by name and moves between them through a queue of requested changes. Requests take
 * effect in upState, at most one per call. A change with a delay goes into the wait, and until
 * that is over the queue stands still and the old state gets delay calls instead of updates.
 * Callbacks run in the middle of a change and may call back into the manager, so the target is
 * looked up again after the end callback.
 */
#include "core/state/StateManager.h"

#include <utility>

namespace tarv {

State* StateManager::createState(const std::string& name)
{
    addState(new State(name));
    return getStateWithName(name);
}

void StateManager::addState(State* state)
{
    // A state that is already held must not go on, since removeState would delete it.
    if (!state || getStateWithName(state->getStateName()) == state)
        return;
    removeState(state);
    m_mapStates[state->getStateName()].reset(state);
}

void StateManager::removeState(State* state)
{
    // Found by name, so the state that goes may be another object with the same name.
    const auto entry = state ? m_mapStates.find(state->getStateName()) : m_mapStates.end();
    if (entry == m_mapStates.end())
        return;

    const State* leaving = entry->second.get();
    const auto unlessLeaving = [&](State* other) { return other == leaving ? nullptr : other; };
    // Pointers to the state are cleared before the erase, which destroys it.
    for (const auto& [name, other] : m_mapStates) {
        other->setBeforState(unlessLeaving(other->getBeforState()));
        other->setBeforDifState(unlessLeaving(other->getBeforDifState()));
    }
    m_pNowState = unlessLeaving(m_pNowState);
    m_pLastDifState = unlessLeaving(m_pLastDifState);
    m_cWait.forget(leaving);
    m_mapStates.erase(entry);
}

State* StateManager::getStateWithName(const std::string& name) const
{
    const auto entry = m_mapStates.find(name);
    return entry == m_mapStates.end() ? nullptr : entry->second.get();
}

void StateManager::startState(const std::string& name, void* data, float delay)
{
    // Drops the queued requests but leaves a delay under way untouched.
    m_queue = {{name, data, delay}};
}

void StateManager::changeState(const std::string& name, void* data, float delay)
{
    const State* now = m_pNowState;
    if (now && (now->getIsFinalState() || (now->getIsSingleState() && now->getStateName() == name)))
        return;
    m_queue.push_back({name, data, delay});
}

// A delay of 1 with steps of 0.4 counts 0.4, 0.8 and 1.2 in three calls; the fourth makes the
// change.
void StateManager::upState(float dt)
{
    if (!m_cWait.getIsNeedDelayTime()) {
        if (!m_queue.empty())
            applyNextChange();
        if (m_pNowState)
            m_pNowState->upState(dt);
    } else if (m_cWait.getCanChangelState()) {
        // The new state is not null here, since removing it clears the wait. It is made current
        // first, so its start callback can already read the state before it.
        makeCurrent(m_cWait.getNewState());
        m_cWait.changelState();
        m_cWait.clear();
    } else {
        m_cWait.upState(dt);
    }
}

void StateManager::processEvent(const std::string& event, void* data)
{
    if (m_pNowState)
        m_pNowState->processEvent(event, data);
}

void StateManager::applyNextChange()
{
    // Off the queue first: the callbacks below may change it.
    const StateData change = std::move(m_queue.front());
    m_queue.pop_front();
    // Finality is checked again, as the current state may have changed since the request.
    if ((m_pNowState && m_pNowState->getIsFinalState()) || !getStateWithName(change.name))
        return;
    if (change.delayTime > 0) {
        m_cWait.setStateUserData(m_pNowState, getStateWithName(change.name), change.delayTime, change.userData);
        return;
    }

    if (m_pNowState)
        m_pNowState->endState();
    // The end callback may have removed the target, and then no state is entered.
    if (State* next = getStateWithName(change.name)) {
        next->setBeforState(m_pNowState);
        makeCurrent(next);
        next->setUserData(change.userData);
        next->startState();
    }
}

void StateManager::makeCurrent(State* state)
{
    m_pNowState = state;
    // Entering A, B and B again leaves A as the state before B, because the second B changes
    // nothing here.
    if (state != m_pLastDifState)
        state->setBeforDifState(std::exchange(m_pLastDifState, state));
}

} // namespace tarv
