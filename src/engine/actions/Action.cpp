/*
 * Turns time into progress: step adds a frame's time to the elapsed seconds, and seek converts the
 * sum to the t that update shows.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node* target)
{
    m_target = target;
    m_elapsed = 0;
    m_isFirstStep = true;
    m_done = false;
}

void Action::step(float elapsed)
{
    seek(m_elapsed + (std::exchange(m_isFirstStep, false) ? 0 : elapsed));
    finishIfDue();
}

void Action::seek(float seconds)
{
    m_elapsed = seconds;
    // With a duration of 0, any time from 0 on counts as the end, so nothing is divided by 0.
    update(seconds >= m_duration ? 1 : seconds / m_duration);
}

} // namespace engine
