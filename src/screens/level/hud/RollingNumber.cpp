/*
 * Moves a shown number at a speed fixed when its target is set, so a new target during a roll
 * starts from the number then shown.
 */
#include "screens/level/hud/RollingNumber.h"

#include <algorithm>
#include <cmath>

void RollingNumber::set(long long target, bool roll)
{
    m_nTarget = target;
    if (!roll)
        m_nShown = target;
    m_fSpeed = std::ceil(static_cast<double>(m_nTarget - m_nShown) / m_fSeconds);
}

void RollingNumber::add(long long amount)
{
    set(std::max(m_nTarget + amount, 0LL), true);
}

void RollingNumber::advance(float elapsed)
{
    const long long left = m_nTarget - m_nShown;
    const double exact = m_fSpeed * elapsed;
    // A number at rest leaves here too, so the clamps below do not meet a distance of 0, which
    // would cross their bounds.
    if (std::abs(exact) >= std::abs(static_cast<double>(left))) {
        m_nShown = m_nTarget;
        return;
    }
    const auto step = static_cast<long long>(m_eSteps == Steps::RoundUp ? std::ceil(exact) : exact);
    // A step of 0.4 cut to 0 still moves by 1.
    m_nShown += left > 0 ? std::clamp(step, 1LL, left) : std::clamp(step, left, -1LL);
}
