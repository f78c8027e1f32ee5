/*
 * Sets the duration at the start to sqrt(distance / acceleration) and squares the progress: 800 at
 * 200 takes 2 seconds, with 200 covered after 1.
 */
#include "framework/actions/AccelBy.h"

#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

namespace tarv {

void AccelBy::start(Node* target)
{
    Action::start(target);
    m_cStart = target->position();
    setDuration(m_fAcceleration > 0 ? std::sqrt(m_cStart.distanceTo(m_cGoal) / m_fAcceleration) : 0);
}

void AccelBy::update(float t)
{
    target()->setPosition(mix(m_cStart, m_cGoal, t * t));
}

} // namespace tarv
