/*
 * Draws a subtree and carries stage, pause and clean-up changes down through it. Drawing walks the
 * live lists; the other walks use the copy from partsAndChildren, whose references keep nodes
 * alive while callbacks rearrange the tree. Visibility and colour are worked out on demand by
 * climbing the parents, so a change above needs no message below.
 */
#include "engine/scene/Node.h"

#include "engine/base/Notifications.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    scheduler().unscheduleAll(this);
    notifications().forgetAll(this);
    // Others may still hold these nodes, so their pointer back must not outlive this one; each
    // becomes a root and its world transform goes stale.
    for (Node* node : partsAndChildren()) {
        node->m_parent = nullptr;
        node->moved();
    }
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity)
{
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Color Node::displayedColor() const
{
    if (!m_parent)
        return m_color;
    const bool takesColor = m_isPart || m_parent->m_cascadesColor;
    const bool takesOpacity = m_isPart || m_parent->m_cascadesOpacity;
    if (!takesColor && !takesOpacity)
        return m_color;
    const Color above = m_parent->displayedColor();
    // White and 255 change nothing in the product, so colour and opacity can be handed down
    // separately. Opacity 128 under a cascading 128 comes to about 64.
    return m_color * (takesColor ? above : kWhite).withAlpha(takesOpacity ? above.a : 255);
}

ProgramState* Node::programState() const
{
    return m_programState;
}

void Node::setProgramState(ProgramState* state)
{
    m_programState = state;
}

void Node::visit(Renderer& renderer)
{
    if (!m_visible)
        return;
    if (m_cullMargin >= 0 && renderer.isOutside(worldTransform().apply(reach())))
        return;
    // By index, because a node may arrange its children as it is drawn.
    std::size_t child = 0;
    // Both indices carry on after draw where the loops for negative z stopped.
    std::size_t part = 0;
    for (; child < m_children.size() && m_children[child]->m_z < 0; ++child)
        m_children[child]->visit(renderer);
    for (; part < m_parts.size() && m_parts[part]->m_z < 0; ++part)
        m_parts[part]->visit(renderer);
    draw(renderer);
    for (; part < m_parts.size(); ++part)
        m_parts[part]->visit(renderer);
    for (; child < m_children.size(); ++child)
        m_children[child]->visit(renderer);
}

Rect Node::reach() const
{
    // With margin 10, a node of 100 by 50 reaches from (-10, -10) over 120 by 70.
    return {{-m_cullMargin, -m_cullMargin}, {m_size.width + 2 * m_cullMargin, m_size.height + 2 * m_cullMargin}};
}

void Node::setPaused(bool paused)
{
    m_paused = paused;
    for (Node* node : partsAndChildren())
        node->setPaused(paused);
}

void Node::enterStage()
{
    m_onStage = true;
    for (Node* node : partsAndChildren()) {
        // A sibling's callback may have moved the node, or taken this one off the stage again.
        if (m_onStage && node->m_parent == this && !node->m_onStage)
            node->enterStage();
    }
    // Copied, so the callback may replace itself while it runs.
    if (const auto callback = m_onEnter; callback && m_onStage)
        callback();
}

void Node::leaveStage()
{
    // Cleared before the callback, so that removing the node from there does not start leaving the
    // stage again.
    m_onStage = false;
    if (const auto callback = m_onExit)
        callback();
    for (Node* node : partsAndChildren()) {
        if (node->m_parent == this && node->m_onStage)
            node->leaveStage();
    }
}

void Node::cleanUp()
{
    stopAllActions();
    scheduler().unscheduleAll(this);
    for (Node* node : partsAndChildren())
        node->cleanUp();
}

} // namespace engine
