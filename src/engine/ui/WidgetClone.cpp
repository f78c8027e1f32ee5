/*
 * Copies a widget and what lies below it. cloneContent makes a widget of the right kind, and the
 * code here adds the name, place, look and children that all nodes share. Widgets below are copied
 * by their own clone, while labels, sprites and plain nodes are rebuilt by copyContent and filled
 * in by copyTree.
 */
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <typeinfo>

namespace engine {
namespace {

/// Null for a kind of node that cannot be copied.
Node* copyContent(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->cloneLabel();
    // Compares exact types, since a dynamic_cast would accept a subclass of Sprite and reduce it
    // to a plain one. A refused node is left out along with all that is below it.
    if (typeid(node) != typeid(Sprite) && typeid(node) != typeid(Node))
        return nullptr;

    Node* copy = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        auto* picture = make<Sprite>(sprite->frame());
        picture->setFlippedX(sprite->isFlippedX());
        picture->setFlippedY(sprite->isFlippedY());
        copy = picture;
    } else {
        copy = make<Node>();
    }
    copy->setSize(node.size());
    return copy;
}

void copyIdentity(const Node& from, Node& to)
{
    to.setName(from.name());
    to.setTag(from.tag());
    to.setUserNumber(from.userNumber());
    to.setUserText(from.userText());
}

void copyPlace(const Node& from, Node& to)
{
    to.setZ(from.z());
    to.setGlobalZ(from.globalZ());
    to.setPosition(from.position());
    to.setAnchor(from.anchor());
    to.setPlacedByAnchor(from.isPlacedByAnchor());
    to.setScale(from.scaleX(), from.scaleY());
    to.setRotation(from.rotation());
    to.setRotationX(from.rotationX());
    to.setRotationY(from.rotationY());
    to.setSkew(from.skew());
}

void copyLook(const Node& from, Node& to)
{
    to.setVisible(from.isVisible());
    to.setColor(from.color());
    to.setOpacity(from.opacity());
    to.setCascadesColor(from.cascadesColor());
    to.setCascadesOpacity(from.cascadesOpacity());
}

} // namespace

Widget* Widget::clone() const
{
    Widget* copy = cloneContent();
    copy->m_touchEnabled = m_touchEnabled;
    copy->m_swallowsTouches = m_swallowsTouches;
    // Goes through the setter, so that a copy that becomes disabled hears stateChanged and can
    // show it.
    copy->setEnabled(m_enabled);
    copyTree(*this, *copy);
    // Children added to the inner part are not among the widget's own, so they need a second pass.
    // Where renderer() is the widget itself, that pass would copy them twice.
    if (const Node* part = const_cast<Widget*>(this)->renderer(); part != this)
        copyChildren(*part, *copy->renderer());
    return copy;
}

Widget* Widget::cloneContent() const
{
    auto* copy = make<Widget>();
    copy->setSize(size());
    return copy;
}

void Widget::copyTree(const Node& from, Node& to)
{
    copyIdentity(from, to);
    copyPlace(from, to);
    copyLook(from, to);
    copyChildren(from, to);
}

void Widget::copyChildren(const Node& from, Node& to)
{
    const auto* pinner = dynamic_cast<const Widget*>(&from);
    for (const Node* child : from.children()) {
        const auto* widget = dynamic_cast<const Widget*>(child);
        Node* copy = widget ? widget->clone() : copyContent(*child);
        if (!copy)
            continue;
        // A widget's clone has already done this, and repeating it would double its children.
        if (!widget)
            copyTree(*child, *copy);
        to.addChild(copy);
        if (!pinner)
            continue;
        // Pinning has to follow addChild, because pin ignores a node whose parent is not this
        // widget. The cast relies on `to` being a widget whenever `from` is one.
        if (const auto pinned = std::ranges::find(pinner->m_pins, child, &PinnedChild::node);
            pinned != pinner->m_pins.end())
            static_cast<Widget&>(to).pin(copy, pinned->x, pinned->y);
    }
}

} // namespace engine
