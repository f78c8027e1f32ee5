/*
 * Looks nodes up and moves them in and out of the tree. Adding goes through adopt, which first
 * detaches the node from its old parent; removing goes through leaveParent, with or without
 * clean-up. The parent's lists own the nodes and stay sorted by z, while the pointer back to the
 * parent owns nothing.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

Node* Node::childByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_children, [&](const Node* child) { return child->m_name == name; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find_if(m_children, [&](const Node* child) { return child->m_tag == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name)
{
    if (m_name == name)
        return this;
    for (Node* child : m_children) {
        if (Node* found = child->find(name))
            return found;
    }
    return nullptr;
}

void Node::addChild(Node* child)
{
    if (child)
        addChild(child, child->m_z);
}

void Node::addChild(Node* child, int z)
{
    if (!child)
        return;
    adopt(child, z, false);
    childrenChanged();
}

void Node::addPart(Node* part, int z)
{
    if (part)
        adopt(part, z, true);
}

void Node::removeChild(Node* child)
{
    if (child && child->m_parent == this)
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    for (Node* child : children())
        removeChild(child);
}

void Node::removeFromParent()
{
    leaveParent(true);
}

void Node::detachFromParent()
{
    leaveParent(false);
}

void Node::setZ(int z)
{
    if (z == m_z)
        return;
    m_z = z;
    if (m_parent) {
        // Erasing may drop the last reference before the node is inserted again.
        const Ref<Node> keep = this;
        std::erase(siblings(), this);
        insertAmongSiblings();
    }
}

void Node::adopt(Node* node, int z, bool asPart)
{
    // Parent, part flag and z must be set before insertAmongSiblings, which picks the list and the
    // place by them.
    node->detachFromParent();
    node->m_parent = this;
    node->m_isPart = asPart;
    node->m_z = z;
    node->insertAmongSiblings();
    node->moved();
    if (m_onStage && !node->m_onStage)
        node->enterStage();
}

void Node::insertAmongSiblings()
{
    NodeList& list = siblings();
    // The upper bound puts the node behind its equals: a new 0 among 0, 0, 1 lands at index 2.
    list.emplace(std::ranges::upper_bound(list, m_z, {}, [](const Node* sibling) { return sibling->m_z; }), this);
}

void Node::leaveParent(bool withCleanUp)
{
    if (!m_parent)
        return;
    // The list's reference may be the last, so this one holds the node while the callbacks below
    // run.
    retain();
    autorelease();
    if (m_onStage)
        leaveStage();
    // After the exit callback, so that actions it started on this node are stopped too.
    if (withCleanUp)
        cleanUp();
    // The exit callback may have removed the node already.
    if (!m_parent)
        return;

    // The list is found through m_parent, so the erase comes before the pointer is cleared.
    std::erase(siblings(), this);
    Node* parent = std::exchange(m_parent, nullptr);
    moved();
    if (!m_isPart)
        parent->childrenChanged();
    if (const auto callback = m_onRemoved)
        callback();
}

Node::NodeList Node::partsAndChildren() const
{
    NodeList nodes = m_parts;
    nodes.insert(nodes.end(), m_children.begin(), m_children.end());
    return nodes;
}

} // namespace engine
