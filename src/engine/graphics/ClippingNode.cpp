/*
 * Draws the children through a clip made from a stencil that is not in the child list, so stage
 * changes and clean-up are passed on to it by hand.
 */
#include "engine/graphics/ClippingNode.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil)
{
    // The old stencil leaves before the assignment, which may drop its last reference.
    if (m_stencil && m_stencil->isOnStage())
        m_stencil->leaveStage();
    m_stencil = stencil;
    if (stencil && isOnStage())
        stencil->enterStage();
}

void ClippingNode::visit(Renderer& renderer)
{
    if (!isVisible())
        return;
    const auto drawStencil = [&] {
        // Stands in for the transform a parent would give.
        if (m_stencil)
            renderer.transformed(worldTransform(), [&] { m_stencil->visit(renderer); });
    };
    renderer.clip(drawStencil, m_options, globalZ(), [&] { Node::visit(renderer); });
}

void ClippingNode::enterStage()
{
    if (m_stencil)
        m_stencil->enterStage();
    Node::enterStage();
}

void ClippingNode::leaveStage()
{
    Node::leaveStage();
    if (m_stencil)
        m_stencil->leaveStage();
}

void ClippingNode::cleanUp()
{
    Node::cleanUp();
    if (m_stencil)
        m_stencil->cleanUp();
}

} // namespace engine
