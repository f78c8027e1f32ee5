/*
 * Measures a flick from the last few moves of a drag and turns it into a speed that advance()
 * wears down frame by frame.
 */
#include "screens/map/balance/Glide.h"

namespace {

constexpr std::size_t kMovesKept = 5;
constexpr float kSlowestFlick = 0.5f;
constexpr float kGlideTime = 1.5f;

} // namespace

void Glide::grab(long long now)
{
    m_lLastTouchTime = now;
    m_dequeTouchMoves.clear();
    stop();
}

void Glide::record(float distance, long long now)
{
    if (m_dequeTouchMoves.size() == kMovesKept)
        m_dequeTouchMoves.pop_front();
    m_dequeTouchMoves.push_back({distance, static_cast<float>(now - m_lLastTouchTime) / 1000});
    m_lLastTouchTime = now;
}

void Glide::release()
{
    Move flick{};
    for (const Move& move : m_dequeTouchMoves) {
        flick.distance += move.distance;
        flick.seconds += move.seconds;
    }
    // No time would mean a division by zero, and half a second or more is a drag, not a flick.
    // Moves of 100 in 0.08 seconds give 1250 a second, losing about 833 each second.
    if (flick.seconds <= 0 || flick.seconds >= kSlowestFlick)
        return;
    m_fInertiaTime = kGlideTime;
    m_fInertiaSpeed = flick.distance / flick.seconds;
    m_fInertiaDecel = m_fInertiaSpeed / kGlideTime;
}

float Glide::advance(float elapsed)
{
    const float distance = m_fInertiaSpeed * elapsed;
    m_fInertiaTime -= elapsed;
    m_fInertiaSpeed -= m_fInertiaDecel * elapsed;
    return distance;
}
