/*
 * Builds a node's matrix from its place and shape, and caches the one to world space. Each setter
 * stores its value and calls moved, which marks the subtree stale; worldTransform rebuilds when
 * asked. Several changes before the next read therefore cost one rebuild.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// What remains on screen of a turn about the horizontal, then the vertical axis.
Matrix tilt(float degreesX, float degreesY)
{
    const float x = toRadians(degreesX);
    const float y = toRadians(degreesY);
    // A turn of 60 degrees about the vertical axis alone leaves half the width, as cos 60 is 0.5.
    return {std::cos(y), 0, std::sin(x) * std::sin(y), std::cos(x), 0, 0};
}

Matrix shear(Vec2 degrees)
{
    // The tangent grows without bound towards 90 degrees, so the slope is capped.
    constexpr float kSteepest = 1000;
    const auto slope = [&](float angle) { return std::clamp(std::tan(toRadians(angle)), -kSteepest, kSteepest); };
    return {1, slope(degrees.y), slope(degrees.x), 1, 0, 0};
}

} // namespace

void Node::setPosition(Vec2 position)
{
    m_position = position;
    moved();
}

void Node::setSize(Size size)
{
    m_size = size;
    moved();
}

void Node::setAnchor(Vec2 anchor)
{
    m_anchor = anchor;
    moved();
}

void Node::setPlacedByAnchor(bool placedByAnchor)
{
    m_placedByAnchor = placedByAnchor;
    moved();
}

void Node::setScale(float x, float y)
{
    m_scale = {x, y};
    moved();
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    moved();
}

void Node::setRotationX(float degrees)
{
    m_rotationX = degrees;
    moved();
}

void Node::setRotationY(float degrees)
{
    m_rotationY = degrees;
    moved();
}

void Node::setSkew(Vec2 degrees)
{
    m_skew = degrees;
    moved();
}

Matrix Node::localTransform() const
{
    // Size 100 by 50 with anchor (0.5, 0.5) gives the pivot (50, 25). Adding it to the position
    // cancels the final shift by -pivot, which leaves the lower left corner at the position.
    const Vec2 pivot = m_size.at(m_anchor);
    Matrix transform = Matrix::translation(m_placedByAnchor ? m_position : m_position + pivot);
    if (m_rotation != 0)
        transform = transform * Matrix::rotation(m_rotation);
    if (m_rotationX != 0 || m_rotationY != 0)
        transform = transform * tilt(m_rotationX, m_rotationY);
    transform = transform * Matrix::scaling(m_scale.x, m_scale.y);
    if (m_skew != Vec2{})
        transform = transform * shear(m_skew);
    // The rightmost factor acts first: the pivot goes to the origin, then come skew, scale, tilt,
    // rotation and placing.
    return transform * Matrix::translation(-pivot);
}

const Matrix& Node::worldTransform() const
{
    if (m_worldTransformIsStale) {
        // Asking the parent refreshes it first, so a fresh node never sits below a stale one. The
        // early return in moved relies on this.
        m_worldTransform = m_parent ? m_parent->worldTransform() * localTransform() : localTransform();
        m_worldTransformIsStale = false;
    }
    return m_worldTransform;
}

void Node::moved()
{
    // Everything below a stale node is stale already.
    if (std::exchange(m_worldTransformIsStale, true))
        return;
    for (Node* part : m_parts)
        part->moved();
    for (Node* child : m_children)
        child->moved();
}

} // namespace engine
