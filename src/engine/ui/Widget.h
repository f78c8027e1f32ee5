#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class Label;
class ListView;

/// What a child follows along one axis when its parent is resized.
enum class Pin
{
    Start,
    Center,
    End,
    Stretch
};

/// The base of everything in a layout; by itself an invisible group, anchored at its middle. A widget listens to
/// nothing: a screen offers it a touch, and the widget says whether it was hit.
class Widget : public Node
{
public:
    using TouchCallback = std::function<void(Widget* sender, TouchPhase)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    Widget();

    /// The inner part that shows the widget's picture or text, or the widget itself if it has none.
    virtual Node* renderer() { return this; }

    /// Moves and stretches the pinned children by as much as the size has changed.
    void setSize(Size size) override;
    void pin(Node* child, Pin x, Pin y);
    /// Also applies to the inner parts.
    void setGlobalZ(float z) override;

    /// A copy with copies of all the widgets, sprites, labels and plain nodes below it; without callbacks or actions.
    Widget* clone() const;

    // Touches (WidgetTouch.cpp)

    /// A disabled widget, and any widget inside it, refuses touches; a button also shows that it is disabled.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    /// Whether a touch that this widget takes is kept from whatever lies behind it. On by default.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    /// Hears every phase of a touch that the widget took. A release outside the widget arrives as `Cancelled`.
    void setOnTouch(TouchCallback callback) { m_onTouch = std::move(callback); }
    void setOnClick(ClickCallback callback) { m_onClick = std::move(callback); }
    void setOnClick(std::function<void()> callback);
    void clearOnClick() { m_onClick = nullptr; }

    /// Whether a point of the world lies in this widget and in every ancestor that clips.
    bool isHitBy(Vec2 point) const;
    bool isPressed() const { return m_pressed; }

    /// Returns whether the widget takes the touch; only then is it given the rest of it.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);

protected:
    /// A new widget of the same kind that shows the same; `clone` adds what all widgets share.
    virtual Widget* cloneContent() const;
    /// Gives `to` the place, the look and copies of the children of `from`.
    static void copyTree(const Node& from, Node& to);
    /// The widget was enabled or disabled, pressed or let go.
    virtual void stateChanged() {}
    virtual bool clipsChildren() const { return false; }
    void childrenChanged() override;
    /// Makes a label this widget's inner part, and the widget as large as the label from now on.
    void wrap(Label* label);

private:
    struct PinnedChild
    {
        Node* node;
        Pin x;
        Pin y;
    };

    static void copyChildren(const Node& from, Node& to);
    bool acceptsTouches() const;
    ListView* enclosingList() const;
    void setPressed(bool pressed);
    void finishTouch(const Touch& touch, bool released);
    void report(TouchPhase phase);

    std::vector<PinnedChild> m_pins;
    TouchCallback m_onTouch;
    ClickCallback m_onClick;
    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_holdsTouch = false;
    bool m_pressed = false;
};

void reportMissingWidget(std::string_view name);

/// The first node of that name at or below `root`, depth first, if it is a `T`. Null if there is none, or no root.
template <typename T = Widget>
T* findOptionalWidget(Node* root, std::string_view name)
{
    return root ? dynamic_cast<T*>(root->find(name)) : nullptr;
}

/// The same, for a widget that must be there: a miss is reported.
template <typename T = Widget>
T* findWidget(Node* root, std::string_view name)
{
    T* widget = findOptionalWidget<T>(root, name);
    if (!widget)
        reportMissingWidget(name);
    return widget;
}

} // namespace engine
