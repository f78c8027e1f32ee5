#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"

namespace tarv {

/// Draws the nodes handed to it a second time, into a texture, and shows that over the visible area through a program;
/// by default in grey. The nodes stay where they are in the scene.
class RenderShader : public engine::Node
{
public:
    static RenderShader* create() { return engine::makeInitialized<RenderShader>(); }

    virtual bool init();
    /// Replaces the program.
    virtual bool LoadByteArray(std::string_view vertexSource, std::string_view fragmentSource);
    /// The node is drawn as if it were a child of this one, and is let go when nothing else holds it.
    virtual void push2Draw(engine::Node* node);

    void visit(engine::Renderer& renderer) override;
    void cleanUp() override;

protected:
    void draw(engine::Renderer& renderer) override;

    /// Starts a capture and returns what records it.
    virtual engine::Renderer begin();
    /// Paints the recorded capture into the texture that `onBegin` binds.
    virtual void end();
    virtual void onBegin();
    virtual void onEnd();
    /// Shows what has been captured.
    virtual void Render(engine::Renderer& renderer);
    virtual void CreateFrameBuffer();

    void capture();
    bool hasNodes() const { return !m_arrayNodes.empty(); }
    static engine::Texture* makeTexture();
    void bind(engine::Texture& texture) { m_cTarget.emplace(texture); }
    void show(engine::Renderer& renderer, engine::Texture* texture) const;
    engine::ProgramState& programState() const { return *m_pProgramState; }

private:
    std::vector<engine::Ref<engine::Node>> m_arrayNodes;
    engine::Ref<engine::ProgramState> m_pProgramState;
    engine::Ref<engine::Texture> m_pTexture;
    engine::DrawList m_cCapture;
    std::optional<engine::RenderTarget> m_cTarget;
};

} // namespace tarv
