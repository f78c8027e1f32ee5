#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil, which may be any node, would draw; inverted, only where it would not.
/// The stencil is placed as if it were a child and its actions run, but it is never seen.
class ClippingNode : public Node
{
public:
    explicit ClippingNode(Node* stencil = nullptr) { setStencil(stencil); }

    Node* stencil() const { return m_stencil; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_options.inverted = inverted; }
    /// Only the stencil's texels with more alpha than this count. Without a threshold whole rectangles do.
    void setAlphaThreshold(float threshold) { m_options.alphaThreshold = threshold; }

    void visit(Renderer& renderer) override;
    void enterStage() override;
    void leaveStage() override;
    void cleanUp() override;

private:
    Ref<Node> m_stencil;
    ClipOptions m_options;
};

} // namespace engine
