/*
 * Each seek adds the time passed to a running total, and once that reaches the jolt interval both
 * axes swing to a new offset from the rest position. The rest position is kept from the first
 * start, so starting again in mid-shake doesn't take a displaced point for it. Stopping needs a
 * start before it.
 */
#include "framework/actions/Shake.h"

#include "core/time/TimeTools.h"
#include "engine/scene/Node.h"

#include <cstdlib>

using namespace engine;

// The C library's generator is used, so that a shake takes no draws from the one that decides play.
namespace tarv {
namespace {

bool tossCoin()
{
    return std::rand() % 1000 > 500;
}

} // namespace

Shake* Shake::create(float duration, Size strength, float frequency)
{
    return make<Shake>(duration, strength, frequency);
}

Shake* Shake::create(float duration, float strength, float frequency)
{
    return create(duration, Size{strength, strength}, frequency);
}

Shake::Shake(float duration, Size strength, float frequency)
    : Action(duration), m_cStrength(strength), m_fInterval(frequency > 0 ? 1 / frequency : 0)
{}

void Shake::start(Node* target)
{
    Action::start(target);
    if (m_cRestPosition)
        return;
    m_cRestPosition = target->position();
    std::srand(static_cast<unsigned>(TimeTools::getTimestamp()));
    m_cSwingX.isOut = tossCoin();
    m_cSwingY.isOut = tossCoin();
}

void Shake::stop()
{
    target()->setPosition(*m_cRestPosition);
}

void Shake::seek(float seconds)
{
    // The difference must be taken before setElapsed overwrites the old time.
    m_fSinceJolt += seconds - elapsed();
    setElapsed(seconds);
    if (m_fSinceJolt < m_fInterval)
        return;
    m_fSinceJolt = 0;
    const float left = m_cSwingX.next(m_cStrength.width);
    const float up = m_cSwingY.next(m_cStrength.height);
    target()->setPosition(*m_cRestPosition + Vec2{-left, up});
}

// Calls go out and back in turn: at strength 10, a share of 0.6 gives 6 and the next call gives
// -6. If isOut starts true, the first call returns zero, as no amplitude is drawn yet.
float Shake::Swing::next(float strength)
{
    isOut = !isOut;
    if (!isOut)
        return -amplitude;
    amplitude = static_cast<float>(std::rand() % 100 + 1) * 0.01f * strength;
    return amplitude;
}

} // namespace tarv
