/*
 * Keeps one scroll offset and places the items from it, on each visit and after a change of size,
 * gap or children. Touches reach followTouch from the list's own handlers or from a widget inside
 * it. A scheduled callback measures the speed while the finger is down and coasts once it lifts,
 * until the speed fades or an end stops it.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kMotionKey = "ListView::motion";
/// How far a finger may stray, in units, and still be tapping.
constexpr float kTapSlack = 24;
/// Seconds over which the finger's speed is averaged, and in which a flung list loses most of it.
constexpr float kSpeedMemory = 0.05f;
constexpr float kCoastTime = 0.35f;
constexpr float kRestingSpeed = 15;
constexpr float kTopSpeed = 12000;

} // namespace

ListView::ListView(Direction direction) : m_direction(direction)
{
    setTouchEnabled(true);
    setClips(true);
}

void ListView::setGap(float gap)
{
    m_gap = gap;
    scrollTo(m_offset);
}

void ListView::setSize(Size size)
{
    Panel::setSize(size);
    scrollTo(m_offset);
}

void ListView::childrenChanged()
{
    Panel::childrenChanged();
    scrollTo(m_offset);
}

void ListView::visit(Renderer& renderer)
{
    // An item may have been resized.
    scrollTo(m_offset);
    Panel::visit(renderer);
}

void ListView::jumpToPercent(float percent)
{
    // With no speed left, a coast in progress ends at its next step instead of carrying on from
    // the new place.
    m_speed = 0;
    scrollTo(scrollRange() * percent / 100);
}

Widget* ListView::cloneContent() const
{
    auto* copy = make<ListView>(m_direction);
    copyPanelTo(*copy);
    copy->m_gap = m_gap;
    return copy;
}

float ListView::along(Size size) const
{
    return m_direction == Direction::Horizontal ? size.width : size.height;
}

float ListView::along(Vec2 worldPoint) const
{
    const Vec2 local = toLocal(worldPoint);
    // Negated because y grows upwards: a finger going from y 100 to 150 gives -100, then -150, and
    // dragTo adds the difference of 50 to the offset.
    return m_direction == Direction::Horizontal ? local.x : -local.y;
}

float ListView::scrollRange() const
{
    // Begins one gap short, as the loop adds a gap after each item: three items of 100 with a gap
    // of 10 make 320, so a list 200 long scrolls by up to 120.
    float length = -m_gap;
    for (const Node* item : children())
        length += along(item->size()) + m_gap;
    return std::max(0.0f, length - along(size()));
}

void ListView::scrollTo(float offset)
{
    m_offset = offset > 0 ? std::min(offset, scrollRange()) : 0;
    float start = -m_offset;
    for (Node* item : children()) {
        const float topAligned = size().height - item->size().height;
        const Vec2 corner =
            m_direction == Direction::Horizontal ? Vec2{start, topAligned} : Vec2{0, topAligned - start};
        const Vec2 position = item->isPlacedByAnchor() ? corner + item->size().at(item->anchor()) : corner;
        if (position != item->position())
            item->setPosition(position);
        start += along(item->size()) + m_gap;
    }
}

bool ListView::touchBegan(const Touch& touch)
{
    if (!Panel::touchBegan(touch))
        return false;
    followTouch(TouchPhase::Began, touch.location);
    return true;
}

void ListView::touchMoved(const Touch& touch)
{
    followTouch(TouchPhase::Moved, touch.location);
    Panel::touchMoved(touch);
}

void ListView::touchEnded(const Touch& touch)
{
    followTouch(TouchPhase::Ended, touch.location);
    Panel::touchEnded(touch);
}

void ListView::touchCancelled(const Touch& touch)
{
    followTouch(TouchPhase::Cancelled, touch.location);
    Panel::touchCancelled(touch);
}

void ListView::followTouch(TouchPhase phase, Vec2 point)
{
    if (phase == TouchPhase::Began) {
        m_drag = Drag::Touching;
        m_finger = along(point);
        m_measuredOffset = m_offset;
        m_speed = 0;
        schedule(kMotionKey, [this](float elapsed) { m_drag == Drag::None ? coast(elapsed) : measureSpeed(elapsed); });
    } else if (phase == TouchPhase::Moved) {
        dragTo(along(point));
    } else {
        m_drag = Drag::None;
        if (phase == TouchPhase::Cancelled)
            m_speed = 0;
    }
}

void ListView::dragTo(float finger)
{
    if (m_drag == Drag::Touching && std::abs(finger - m_finger) > kTapSlack)
        m_drag = Drag::Scrolling;
    if (m_drag != Drag::Scrolling)
        return;
    // Until the slack is passed m_finger stays at the first contact, so a finger 10 units away
    // moves nothing and one 30 away scrolls by all 30.
    scrollTo(m_offset + (m_finger - finger));
    m_finger = finger;
}

void ListView::measureSpeed(float elapsed)
{
    if (elapsed <= 0)
        return;
    // Taken from the offset and not the finger, so pushing against an end measures as no speed.
    const float speed = (m_offset - std::exchange(m_measuredOffset, m_offset)) / elapsed;
    m_speed = mix(std::clamp(speed, -kTopSpeed, kTopSpeed), m_speed, std::exp(-elapsed / kSpeedMemory));
}

void ListView::coast(float elapsed)
{
    const float remaining = std::exp(-elapsed / kCoastTime);
    // The distance covered by an exponentially decaying speed, whatever the frame length: 1000
    // units per second would travel 350 in all.
    const float goal = m_offset + m_speed * kCoastTime * (1 - remaining);
    scrollTo(goal);
    m_speed *= remaining;
    // An offset that differs from the goal was clamped by scrollTo, so an end has been reached.
    if (m_offset != goal || std::abs(m_speed) < kRestingSpeed)
        unschedule(kMotionKey);
}

} // namespace engine
