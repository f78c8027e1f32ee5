/*
 * Turns the end marker's distance from the reach into one scroll along the arrow's axis, with the
 * cards limiting it one after another.
 */
#include "board/rules/ScrollRule.h"

#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kDeadZone = 20;

} // namespace

ScrollRule::ScrollRule(int direction, Vec2 arrow, const Rect& reach)
    : m_nDirection(direction), m_cArrow(arrow), m_cReach(reach)
{}

Vec2 ScrollRule::getOffset(Vec2 endMarker, const std::vector<Vec2>& cards) const
{
    float distance = getOverhang(endMarker);
    for (const Vec2 card : cards)
        distance = limitByCard(distance, getIsSideways() ? card.x - m_cArrow.x : card.y - m_cArrow.y);
    // Tested after the cards have had their say, so a long overhang that a card cuts to 20 or less
    // gives no scroll at all.
    if (std::abs(distance) <= kDeadZone)
        return {};
    return getIsSideways() ? Vec2(-distance, 0) : Vec2(0, -distance);
}

bool ScrollRule::getIsEndInView(Vec2 endMarker) const
{
    const Rect screen(view().visibleOrigin(), view().windowSize());
    switch (m_nDirection) {
    case Down:
        return endMarker.y >= 0;
    case Right:
        return endMarker.x <= screen.right();
    case Left:
        return endMarker.x > 0;
    default:
        return endMarker.y <= screen.top();
    }
}

float ScrollRule::getOverhang(Vec2 endMarker) const
{
    switch (m_nDirection) {
    case Down:
        return m_cReach.bottom() - endMarker.y;
    case Up:
        return endMarker.y - m_cReach.top();
    case Right:
        return endMarker.x - m_cReach.right();
    case Left:
        return m_cReach.left() - endMarker.x;
    default:
        return 0;
    }
}

/// The outcome depends on the order of the cards, and levels are laid out for it.
float ScrollRule::limitByCard(float distance, float cardGap) const
{
    // For Right, an overhang of 200 and a card 150 past the arrow give 150, so the layout moves by
    // -150. Order matters: gaps of 0 and then -30 end at -30, but -30 and then 0 end at 0.
    if (m_nDirection == Down || m_nDirection == Right) {
        if (distance >= 0)
            return std::min(distance, cardGap);
        return cardGap <= 0 ? std::max(distance, cardGap) : distance;
    }
    if (distance > 0)
        return cardGap >= 0 ? std::min(distance, cardGap) : distance;
    return cardGap < 0 ? std::min(distance, cardGap) : cardGap;
}
