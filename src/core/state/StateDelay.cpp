/*
 * Times a delayed change: the manager calls upState until getCanChangelState holds, then
 * changelState, and clear after it.
 */
#include "core/state/StateDelay.h"

#include "core/state/State.h"

namespace tarv {

void StateDelay::setStateUserData(State* oldState, State* newState, float delay, void* data)
{
    m_fNowTime = 0;
    m_fDelayTime = delay;
    m_pOldState = oldState;
    m_pNewState = newState;
    m_pUserData = data;
}

void StateDelay::forget(const State* state)
{
    // Tested first, so removing a state that waits to change to itself calls off the wait.
    if (state == m_pNewState)
        clear();
    else if (state == m_pOldState)
        m_pOldState = nullptr;
}

void StateDelay::upState(float dt)
{
    if (getCanChangelState())
        return;
    m_fNowTime += dt;
    if (m_pOldState)
        m_pOldState->delayState(dt, this);
}

void StateDelay::changelState()
{
    if (m_pOldState)
        m_pOldState->endState();
    if (!m_pNewState)
        return;
    // Set after endState, which would wipe these values if both states are the same.
    m_pNewState->setBeforState(m_pOldState);
    m_pNewState->setUserData(m_pUserData);
    m_pNewState->startState();
}

} // namespace tarv
