/*
 * Offers a touch to a screen's widgets from the topmost down and keeps those that take it, so that
 * its moves and its end go to them alone. m_touchList holds first the candidates and then the
 * takers, with null for the screen itself. Handlers may change the tree or the list, so the loops
 * run over separate lists and check that a widget still hangs below the screen before calling it.
 */
#include "framework/screen/UIScreen.h"

#include "engine/ui/Widget.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

void followOnWidget(Widget& widget, TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Moved)
        widget.touchMoved(touch);
    else if (phase == TouchPhase::Ended)
        widget.touchEnded(touch);
    else
        widget.touchCancelled(touch);
}

} // namespace

void UIScreen::onTouches(TouchPhase phase, const Touches& touches)
{
    if (touches.empty())
        return;
    // A handler may drop the last other reference to this screen, which is still in use after the
    // handler returns.
    const Ref<UIScreen> keepAlive = this;
    if (phase == TouchPhase::Began)
        offerTouch(touches.front());
    else
        followTouch(phase, touches.front());
}

// Walks in drawing order and adds at the front, so that the topmost candidate comes first.
void UIScreen::checkTouchEnable(Node* node)
{
    if (!node->isVisible())
        return;
    const std::vector<Node*> children = node->children();
    // The split relies on children being sorted by z. For a touch-enabled screen with enabled
    // widgets at z -1, 0 and 1, the list ends up as 1, 0, the screen, -1.
    const auto firstInFront = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    const auto collect = [this](Node* child) { checkTouchEnable(child); };

    std::for_each(children.begin(), firstInFront, collect);
    if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchEnabled())
        m_touchList.emplace_front(widget);
    else if (node == this && m_bIsTouchEnabled)
        m_touchList.emplace_front();
    std::for_each(firstInFront, children.end(), collect);
}

void UIScreen::offerTouch(const Touch& touch)
{
    m_touchList.clear();
    checkTouchEnable(this);
    for (Widget* widget : std::exchange(m_touchList, {})) {
        const bool takes = widget ? getIsOnScreen(widget) && widget->touchBegan(touch) : onTouchBegan(touch);
        if (!takes)
            continue;
        // The list now fills with takers in the order they were asked, which is also the order in
        // which followTouch calls them.
        m_touchList.emplace_back(widget);
        if (widget ? widget->swallowsTouches() : m_bIsSwallowTouches)
            break;
    }
}

void UIScreen::followTouch(TouchPhase phase, const Touch& touch)
{
    // For an end or a cancel the list is emptied before the callbacks run, so getIsTouchTaken is
    // already false inside them.
    const auto holders = phase == TouchPhase::Moved ? m_touchList : std::exchange(m_touchList, {});
    for (Widget* widget : holders) {
        if (!widget)
            followOwnTouch(phase, touch);
        else if (getIsOnScreen(widget))
            followOnWidget(*widget, phase, touch);
    }
}

void UIScreen::followOwnTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Moved)
        onTouchMoved(touch);
    else if (phase == TouchPhase::Ended)
        onTouchEnded(touch);
    else
        onTouchCancelled(touch);
}

bool UIScreen::getIsOnScreen(const Node* node) const
{
    while (node && node != this)
        node = node->parent();
    return node != nullptr;
}

} // namespace tarv
