#pragma once

#include <deque>

/// Carries a drag on after the finger has let go: a flick keeps the speed of its last moves, and slows evenly to a
/// halt. Times are milliseconds on any one clock.
class Glide
{
public:
    /// The finger comes down, which ends a glide.
    void grab(long long now);
    void record(float distance, long long now);
    void release();
    void stop() { m_fInertiaTime = 0; }

    bool isRunning() const { return m_fInertiaTime > 0; }
    /// The distance covered in a frame of a running glide.
    float advance(float elapsed);

private:
    struct Move
    {
        float distance;
        float seconds;
    };

    std::deque<Move> m_dequeTouchMoves;
    long long m_lLastTouchTime = 0;
    float m_fInertiaTime = 0;
    float m_fInertiaSpeed = 0;
    float m_fInertiaDecel = 0;
};
