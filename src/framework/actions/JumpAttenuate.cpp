/*
 * Moves a node in parabolic hops laid over an offset. `update` builds the position from the hop,
 * scaled by `heightAt`, and the vertical offset from `climbAt`, and remembers what it set so that
 * it can tell what other moves have added since. `JumpAttenuateTo` reuses this and works out its
 * offset when it starts.
 */
#include "framework/actions/JumpAttenuate.h"

#include "core/math/MathTools.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <cmath>

using namespace engine;

namespace tarv {
namespace {

template <typename Jump>
Jump* makeJump(float duration, Vec2 goal, JumpAttenuateBy::Jumps jumps, const char* complaint)
{
    if (jumps.count >= 0)
        return make<Jump>(duration, goal, std::move(jumps));
    engine::log("%s", complaint);
    return nullptr;
}

constexpr const char* kByComplaint = "JumpAttenuateBy::initWithDuration error: Number of jumps must be >= 0";
constexpr const char* kToComplaint = "JumpAttenuateTo::initWithDuration error:Number of jumps must be >= 0";

} // namespace

JumpAttenuateBy* JumpAttenuateBy::create(float duration, Vec2 delta, float height, int jumps, int landingJumps,
                                         int base)
{
    return makeJump<JumpAttenuateBy>(duration, delta, {height, jumps, landingJumps, base, {}}, kByComplaint);
}

JumpAttenuateBy* JumpAttenuateBy::create(float duration, Vec2 delta, float height, int jumps,
                                         HeightFunction heightFunction, int landingJumps)
{
    return makeJump<JumpAttenuateBy>(duration, delta, {height, jumps, landingJumps, 0, std::move(heightFunction)},
                                     kByComplaint);
}

JumpAttenuateBy::JumpAttenuateBy(float duration, Vec2 delta, Jumps jumps)
    : Action(duration), m_cDelta(delta), m_cJumps(std::move(jumps))
{
    // With no jumps this stays below 1, which `climbAt` never divides by.
    if (m_cJumps.landing < 1)
        m_cJumps.landing = m_cJumps.count;
}

void JumpAttenuateBy::start(Node* target)
{
    Action::start(target);
    m_cStart = m_cPrevious = target->position();
}

void JumpAttenuateBy::update(float t)
{
    const float withinJump = std::fmod(static_cast<float>(m_cJumps.count) * t, 1.0f);
    // 4x(1 - x) is 0 at both ends of a jump and 1 in its middle: with 3 jumps, t = 0.5 gives 1.5,
    // so x = 0.5 and the hop has its full current height.
    const float hop = 4 * heightAt(t) * withinJump * (1 - withinJump);
    // If the node was left at x = 50 and is now at 53, another move added 3, and the start shifts
    // by as much.
    m_cStart += target()->position() - m_cPrevious;
    m_cPrevious = m_cStart + Vec2{m_cDelta.x * t, hop + climbAt(t)};
    target()->setPosition(m_cPrevious);
}

float JumpAttenuateBy::heightAt(float t) const
{
    // The function gets the nominal height at each update, not the time or the last result.
    if (m_cJumps.heightFunction)
        return m_cJumps.heightFunction(m_cJumps.height);
    const auto base = static_cast<float>(m_cJumps.base);
    return m_cJumps.height * (m_cJumps.base == 0 ? MathTools::expe(-t) : MathTools::expn(base, -t));
}

float JumpAttenuateBy::climbAt(float t) const
{
    // Without jumps the whole vertical offset applies from the first update.
    if (m_cJumps.count == 0)
        return m_cDelta.y;
    const float landingTime = static_cast<float>(m_cJumps.landing) / static_cast<float>(m_cJumps.count);
    // With 4 jumps and landing 2 the landing time is 0.5: half the climb is done at t = 0.25, all
    // of it from 0.5 on.
    return m_cDelta.y * std::fmin(t / landingTime, 1.0f);
}

JumpAttenuateTo* JumpAttenuateTo::create(float duration, Vec2 end, float height, int jumps, int landingJumps, int base)
{
    return makeJump<JumpAttenuateTo>(duration, end, {height, jumps, landingJumps, base, {}}, kToComplaint);
}

JumpAttenuateTo* JumpAttenuateTo::create(float duration, Vec2 end, float height, int jumps,
                                         HeightFunction heightFunction, int landingJumps)
{
    return makeJump<JumpAttenuateTo>(duration, end, {height, jumps, landingJumps, 0, std::move(heightFunction)},
                                     kToComplaint);
}

JumpAttenuateTo::JumpAttenuateTo(float duration, Vec2 end, Jumps jumps)
    : JumpAttenuateBy(duration, {}, std::move(jumps)), m_cEnd(end)
{}

void JumpAttenuateTo::start(Node* target)
{
    JumpAttenuateBy::start(target);
    m_cDelta = m_cEnd - target->position();
}

} // namespace tarv
