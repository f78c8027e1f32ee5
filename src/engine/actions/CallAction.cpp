/*
 * Calls the function at the first update after a start; further updates do nothing until the
 * action is started again.
 */
#include "engine/actions/CallAction.h"

namespace engine {

void CallAction::execute()
{
    if (m_function)
        m_function(target());
}

void CallAction::start(Node* target)
{
    Action::start(target);
    m_executed = false;
}

void CallAction::update(float /*t*/)
{
    if (!std::exchange(m_executed, true))
        execute();
}

} // namespace engine
