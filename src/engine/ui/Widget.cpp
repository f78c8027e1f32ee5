/*
 * Passes size changes between a widget and what it holds. Downwards, setSize moves and stretches
 * pinned children by the growth alone, so their earlier placement is kept. Upwards, a wrapped
 * label sets the widget's size whenever its own changes.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

/// How much of its parent's growth a child's anchor moves by.
float shareOfGrowth(Pin pin, float anchor)
{
    switch (pin) {
    case Pin::Center:
        return 0.5f;
    case Pin::End:
        return 1;
    case Pin::Stretch:
        // Keeps the near edge still: if the parent grows by 100, a child anchored at 0.5 moves by
        // 50 while its own size grows by 100.
        return anchor;
    default:
        return 0;
    }
}

void follow(Node& child, Pin x, Pin y, Size growth)
{
    child.setPosition(child.position() +
                      growth.at({shareOfGrowth(x, child.anchor().x), shareOfGrowth(y, child.anchor().y)}));
    if (x == Pin::Stretch || y == Pin::Stretch) {
        child.setSize({child.size().width + (x == Pin::Stretch ? growth.width : 0),
                       child.size().height + (y == Pin::Stretch ? growth.height : 0)});
    }
}

} // namespace

Widget::Widget()
{
    setAnchor(kCenter);
}

void Widget::setSize(Size size)
{
    // Must be worked out before Node::setSize replaces the old size.
    const Size growth{size.width - this->size().width, size.height - this->size().height};
    Node::setSize(size);
    for (const PinnedChild& pinned : m_pins)
        follow(*pinned.node, pinned.x, pinned.y, growth);
}

void Widget::pin(Node* child, Pin x, Pin y)
{
    // Dropping the old entry first lets a second call replace the pins, and lets Start on both
    // axes simply remove them.
    std::erase_if(m_pins, [&](const PinnedChild& pinned) { return pinned.node == child; });
    if (child && child->parent() == this && (x != Pin::Start || y != Pin::Start))
        m_pins.push_back({child, x, y});
}

void Widget::childrenChanged()
{
    std::erase_if(m_pins, [&](const PinnedChild& pinned) { return pinned.node->parent() != this; });
}

void Widget::wrap(Label* label)
{
    const auto followLabel = [this, label] {
        // Qualified, because a subclass may override setSize to set the label's box, as Text does,
        // and the label's size would then feed back into its box.
        Widget::setSize(label->size());
        label->setPosition(size().center());
    };
    addPart(label);
    label->setCascadesOpacity(true);
    label->setOnResized(followLabel);
    followLabel();
}

void Widget::setGlobalZ(float z)
{
    Node::setGlobalZ(z);
    for (Node* part : parts())
        part->setGlobalZ(z);
}

void reportMissingWidget(std::string_view name)
{
    reportMissing("widget", name);
}

} // namespace engine
