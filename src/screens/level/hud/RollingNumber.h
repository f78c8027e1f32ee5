#pragma once

/// A shown number that catches up with its target in a set time, by at least one each frame.
class RollingNumber
{
public:
    /// What becomes of the fraction of a frame's step.
    enum class Steps
    {
        RoundDown,
        RoundUp,
    };

    RollingNumber(float seconds, Steps steps) : m_fSeconds(seconds), m_eSteps(steps) {}

    long long shown() const { return m_nShown; }
    bool isRolling() const { return m_nShown != m_nTarget; }

    /// Without `roll` it shows the target at once.
    void set(long long target, bool roll);
    /// Rolls to a target that stays at 0 or above.
    void add(long long amount);
    void advance(float elapsed);

private:
    float m_fSeconds;
    Steps m_eSteps;
    long long m_nShown = 0;
    long long m_nTarget = 0;
    double m_fSpeed = 0;
};
