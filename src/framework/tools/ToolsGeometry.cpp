/*
 * Computes positions for placing, rescaling and lining up nodes. Points pass between spaces
 * through world coordinates, and a node's position is taken to be in its parent's space. Placement
 * first finds the lower left corner of the node's box and then adds the anchor's share of the
 * size, because a position refers to the anchor. Most functions only return a point;
 * adjustmentNodeScale and adjustMidNodePoint move and scale the nodes.
 */
#include "engine/scene/Node.h"
#include "framework/tools/Tools.h"

using namespace engine;

namespace tarv {
namespace {

// A positive offset leads away from the named edge, and upwards for Center. With a target from 100
// to 200, a height of 40 and an offset of 10, Above gives 210, Below 50, InsideTop 150,
// InsideBottom 110 and Center 140.
float bottomEdge(RELATIVE_VERTICAL_TYPE type, const Rect& target, float offset, float height)
{
    switch (type) {
    case RELATIVE_VERTICAL_TYPE::Above:
        return target.top() + offset;
    case RELATIVE_VERTICAL_TYPE::Below:
        return target.bottom() - offset - height;
    case RELATIVE_VERTICAL_TYPE::InsideTop:
        return target.top() - offset - height;
    case RELATIVE_VERTICAL_TYPE::InsideBottom:
        return target.bottom() + offset;
    default:
        return target.center().y + offset - height / 2;
    }
}

// The horizontal counterpart of bottomEdge: the offset leads outwards for LeftOf and RightOf,
// inwards for the two inside types, and to the right for Center.
float leftEdge(RELATIVE_HORIZONTAL_TYPE type, const Rect& target, float offset, float width)
{
    switch (type) {
    case RELATIVE_HORIZONTAL_TYPE::LeftOf:
        return target.left() - offset - width;
    case RELATIVE_HORIZONTAL_TYPE::RightOf:
        return target.right() + offset;
    case RELATIVE_HORIZONTAL_TYPE::InsideLeft:
        return target.left() + offset;
    case RELATIVE_HORIZONTAL_TYPE::InsideRight:
        return target.right() - offset - width;
    default:
        return target.center().x + offset - width / 2;
    }
}

Size scaledSize(const Node& node)
{
    return {node.size().width * node.scaleX(), node.size().height * node.scaleY()};
}

} // namespace

Vec2 Tools::getRelativePosition(const Node* node, const Node* target)
{
    // The position is in the parent's space, so the conversion starts there. Without a parent the
    // null check in the other overload gives (0, 0).
    return node ? getRelativePosition(node->position(), node->parent(), target) : Vec2{};
}

Vec2 Tools::getRelativePosition(Vec2 point, const Node* from, const Node* to)
{
    return from && to ? to->toLocal(from->toWorld(point)) : Vec2{};
}

Vec2 Tools::setRelativePoint(const Node* node, const Node* target, RELATIVE_VERTICAL_TYPE vertical,
                             float verticalOffset, RELATIVE_HORIZONTAL_TYPE horizontal, float horizontalOffset)
{
    if (!node || !node->parent() || !target || !target->parent())
        return {};
    const Rect box = node->boundingBox();
    // The node is measured in the space of the target's parent, where the placement is worked out.
    // Subtracting two converted corners cancels any shift between the spaces and leaves the size
    // at that space's scale.
    const Vec2 diagonal = getRelativePosition({box.right(), box.top()}, node->parent(), target->parent()) -
                          getRelativePosition(box.origin, node->parent(), target->parent());
    const Size size{diagonal.x, diagonal.y};
    const Vec2 corner{leftEdge(horizontal, target->boundingBox(), horizontalOffset, size.width),
                      bottomEdge(vertical, target->boundingBox(), verticalOffset, size.height)};
    // The anchor point is added in the target's parent space and only then converted to the node's
    // own parent space, where the result can be used as its position.
    return getRelativePosition(corner + size.at(node->anchor()), target->parent(), node->parent());
}

Vec2 Tools::getScaleNodePoint(Vec2 position, Size size, float scaleX, float scaleY, Vec2 anchor, float newScaleX,
                              float newScaleY, Vec2 pivot)
{
    // The vector from anchor to pivot, unscaled. Growing a width of 100 from scale 1 to 2 about
    // the left edge, with the anchor in the middle, gives -50 * (1 - 2) = 50: the node moves right
    // by 50 and its left edge stays put.
    const Vec2 toPivot = size.at(pivot - anchor);
    return position + Vec2{toPivot.x * (scaleX - newScaleX), toPivot.y * (scaleY - newScaleY)};
}

Vec2 Tools::getScaleNodePoint(Vec2 position, Size size, float scale, Vec2 anchor, float newScale, Vec2 pivot)
{
    return getScaleNodePoint(position, size, scale, scale, anchor, newScale, newScale, pivot);
}

Vec2 Tools::getScaleNodePoint(const Node* node, float newScaleX, float newScaleY, Vec2 pivot)
{
    if (!node)
        return {};
    return getScaleNodePoint(node->position(), node->size(), node->scaleX(), node->scaleY(), node->anchor(), newScaleX,
                             newScaleY, pivot);
}

Vec2 Tools::getScaleNodePoint(const Node* node, float newScale, Vec2 pivot)
{
    return getScaleNodePoint(node, newScale, newScale, pivot);
}

void Tools::adjustmentNodeScale(Node* node, float newScaleX, float newScaleY, Vec2 pivot)
{
    if (!node)
        return;
    // The position has to be computed while the node still has its old scale. After setScale the
    // difference would be 0 and the node would not move.
    node->setPosition(getScaleNodePoint(node, newScaleX, newScaleY, pivot));
    node->setScale(newScaleX, newScaleY);
}

void Tools::adjustmentNodeScale(Node* node, float newScale, Vec2 pivot)
{
    adjustmentNodeScale(node, newScale, newScale, pivot);
}

void Tools::adjustMidNodePoint(const Rect& area, bool horizontal, float maxLength,
                               const std::vector<ChildInfo>& children)
{
    const auto lengthOf = [horizontal](Size size) { return horizontal ? size.width : size.height; };
    float total = 0;
    // A null node counts for nothing, and its gap is left out too, just as in the placing loop.
    for (const auto& [node, gap] : children)
        total += node ? gap + lengthOf(scaledSize(*node)) : 0;
    // Two nodes of 100 without gaps and a maxLength of 150 give 150 / 200 = 0.75. Requiring a
    // total above a positive maxLength also rules out a division by zero.
    const float factor = maxLength > 0 && total > maxLength ? maxLength / total : 1;

    // Where the row starts within the area: for a length of 250 and a row of 150, at 50.
    float along = (lengthOf(area.size) - total * factor) / 2;
    for (const auto& [node, gap] : children) {
        if (!node)
            continue;
        node->setScale(node->scaleX() * factor, node->scaleY() * factor);
        // Measured after the rescaling, so that both the centring and the advance use the final
        // size.
        const Size size = scaledSize(*node);
        const Vec2 centered = area.size.center() - size.center();
        const Vec2 corner = horizontal ? Vec2{along + gap, centered.y} : Vec2{centered.x, along + gap};
        node->setPosition(area.origin + corner + size.at(node->anchor()));
        along += gap + lengthOf(size);
    }
}

void Tools::adjustMidNodePoint(const Node* parent, bool horizontal, float maxLength,
                               const std::vector<ChildInfo>& children)
{
    // The area starts at (0, 0) because the children's positions are relative to the parent's own
    // space.
    if (parent)
        adjustMidNodePoint(Rect{{}, parent->size()}, horizontal, maxLength, children);
}

} // namespace tarv
