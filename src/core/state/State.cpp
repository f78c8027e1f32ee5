/*
 * Runs a state's callbacks, where one that was not set is skipped.
 */
#include "core/state/State.h"

#include "core/state/StateDelay.h"

namespace tarv {

void State::startState()
{
    if (m_onStart)
        m_onStart(this);
}

void State::upState(float dt)
{
    if (m_onUpdate)
        m_onUpdate(this, dt);
}

void State::endState()
{
    if (m_onEnd)
        m_onEnd(this);
    // Cleared after the callback, so that it can still read both.
    m_pBeforState = nullptr;
    m_pUserData = nullptr;
}

void State::delayState(float dt, const StateDelay* wait)
{
    if (!m_onDelay)
        return;
    // With a delay of 2 and 0.5 passed, the remainder is 1.5.
    if (wait)
        m_onDelay(this, wait->getNewState(), {dt, wait->getDelayTime(), wait->getDelayTime() - wait->getNowTime()});
    else
        m_onDelay(this, nullptr, {});
}

void State::processEvent(const std::string& event, void* data)
{
    if (m_onEvent)
        m_onEvent(this, event, data);
}

} // namespace tarv
