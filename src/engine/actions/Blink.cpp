/*
 * Derives visibility from progress alone: each blink hides the node in its first half and shows it
 * in the second, and stop restores what start noted.
 */
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

void Blink::start(Node* target)
{
    Action::start(target);
    m_wasVisible = target->isVisible();
}

void Blink::stop()
{
    target()->setVisible(m_wasVisible);
}

void Blink::update(float t)
{
    target()->setVisible(isSecondHalfOfBlink(t));
}

bool Blink::isSecondHalfOfBlink(float t) const
{
    // With 2 blinks, t = 0.4 gives 0.8, shown; t = 1 gives 0, hidden, which stop then undoes.
    return std::fmod(t * static_cast<float>(m_count), 1.0f) > 0.5f;
}

} // namespace engine
