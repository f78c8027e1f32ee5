/*
 * Follows one touch through a widget. touchBegan decides whether the widget holds it, and the
 * later phases do nothing unless it does. Each phase is also passed to the nearest list above,
 * which may turn the touch into scrolling; the widget then stops being pressed, and the release is
 * no click.
 */
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

bool covers(const Node& node, Vec2 point)
{
    return Rect{{}, node.size()}.contains(node.toLocal(point));
}

/// The nearest ancestor of that kind.
template <typename T>
T* above(const Node& node)
{
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* found = dynamic_cast<T*>(ancestor))
            return found;
    }
    return nullptr;
}

} // namespace

void Widget::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        stateChanged();
}

void Widget::setOnClick(std::function<void()> callback)
{
    // An empty function is not wrapped, as the wrapper would count as a callback and throw when
    // called.
    if (callback)
        m_onClick = [callback = std::move(callback)](Widget*) { callback(); };
    else
        clearOnClick();
}

bool Widget::isHitBy(Vec2 point) const
{
    // A child scrolled out of a clipping ancestor still covers its own rectangle, so each such
    // ancestor must contain the point too.
    for (const Widget* ancestor = above<Widget>(*this); ancestor; ancestor = above<Widget>(*ancestor)) {
        if (ancestor->clipsChildren() && !covers(*ancestor, point))
            return false;
    }
    return covers(*this, point);
}

bool Widget::touchBegan(const Touch& touch)
{
    m_holdsTouch = acceptsTouches() && isHitBy(touch.location);
    setPressed(m_holdsTouch);
    if (!m_holdsTouch)
        return false;
    if (ListView* list = enclosingList())
        list->followTouch(TouchPhase::Began, touch.location);
    report(TouchPhase::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch)
{
    if (!m_holdsTouch)
        return;
    ListView* list = enclosingList();
    if (list)
        list->followTouch(TouchPhase::Moved, touch.location);
    // The list has heard of this move already, so the one that starts the scrolling also ends the
    // press. Without scrolling, a finger that slides off and returns presses again.
    setPressed(!(list && list->isDragging()) && isHitBy(touch.location));
    report(TouchPhase::Moved);
}

void Widget::touchEnded(const Touch& touch)
{
    finishTouch(touch, true);
}

void Widget::touchCancelled(const Touch& touch)
{
    finishTouch(touch, false);
}

void Widget::finishTouch(const Touch& touch, bool released)
{
    // Clearing the hold first makes a second end of the same touch do nothing.
    if (!std::exchange(m_holdsTouch, false))
        return;
    // Holds a reference because the callbacks below may remove the widget from its parent.
    const Ref<Widget> keep = this;
    // Settled before setPressed(false) wipes the press. The other conditions are tested again,
    // since the widget may have been disabled or hidden during the touch.
    const bool clicked = released && m_pressed && acceptsTouches() && isHitBy(touch.location);
    if (ListView* list = enclosingList())
        list->followTouch(released ? TouchPhase::Ended : TouchPhase::Cancelled, touch.location);
    setPressed(false);
    report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
    if (const ClickCallback callback = m_onClick; clicked && callback)
        callback(this);
}

bool Widget::acceptsTouches() const
{
    for (const Widget* widget = this; widget; widget = above<Widget>(*widget)) {
        if (!widget->m_enabled)
            return false;
    }
    return m_touchEnabled && isShown();
}

ListView* Widget::enclosingList() const
{
    auto* list = above<ListView>(*this);
    // If the nearest list has touch turned off, the result is null; a list further out is not
    // tried.
    return list && list->isTouchEnabled() ? list : nullptr;
}

void Widget::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        stateChanged();
}

void Widget::report(TouchPhase phase)
{
    // A copy, because the callback may replace itself.
    if (const TouchCallback callback = m_onTouch)
        callback(this, phase);
}

} // namespace engine
