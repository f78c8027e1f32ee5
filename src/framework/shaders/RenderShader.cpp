/*
 * Draws borrowed scene nodes again into a texture and shows that through a program. visit first
 * lets go of abandoned nodes; draw then runs capture, which records between begin and end, and
 * Render shows the result. A subclass changes the destination by overriding onBegin and what is
 * shown by overriding Render.
 */
#include "framework/shaders/RenderShader.h"

#include "engine/scene/View.h"

#include <algorithm>

using namespace engine;

namespace tarv {
namespace {

constexpr const char* kGreySource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)";

} // namespace

bool RenderShader::init()
{
    return LoadByteArray(kSpriteVertexSource, kGreySource);
}

bool RenderShader::LoadByteArray(std::string_view vertexSource, std::string_view fragmentSource)
{
    CreateFrameBuffer();
    m_pProgramState = make<ProgramState>(make<Program>(vertexSource, fragmentSource));
    return true;
}

void RenderShader::CreateFrameBuffer()
{
    m_pTexture = makeTexture();
}

Texture* RenderShader::makeTexture()
{
    const Size pixels = view().frameSize();
    return make<Texture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height), PixelFormat::Rgba8888);
}

void RenderShader::push2Draw(Node* node)
{
    if (node && std::ranges::count(m_arrayNodes, node, &Ref<Node>::get) == 0)
        m_arrayNodes.emplace_back(node);
}

void RenderShader::visit(Renderer& renderer)
{
    // A count below 2 means that this list holds the last reference. Pruning comes before the
    // visit, or a node dropped by the scene would be drawn once more.
    std::erase_if(m_arrayNodes, [](const Node* node) { return node->referenceCount() < 2; });
    Node::visit(renderer);
}

void RenderShader::cleanUp()
{
    m_arrayNodes.clear();
    Node::cleanUp();
}

void RenderShader::draw(Renderer& renderer)
{
    if (!renderer.isRecording() || !hasNodes())
        return;
    capture();
    Render(renderer);
}

void RenderShader::capture()
{
    Renderer recorder = begin();
    for (Node* node : m_arrayNodes) {
        // The inverse takes out the transform of the node's own parent: with that parent moved by
        // 100 and this node by 10, the shift is -90. Without a parent there is nothing to take
        // out.
        const Matrix outOfParent = node->parent() ? node->parent()->worldTransform().inverse() : Matrix{};
        recorder.transformed(worldTransform() * outOfParent, [&] { node->visit(recorder); });
    }
    end();
}

Renderer RenderShader::begin()
{
    return {m_cCapture, view().visibleRect()};
}

void RenderShader::end()
{
    // Binding has to come first: m_cTarget is empty between captures, and the next line
    // dereferences it.
    onBegin();
    m_cTarget->paint(m_cCapture, kTransparent);
    onEnd();
}

void RenderShader::onBegin()
{
    bind(*m_pTexture);
}

void RenderShader::onEnd()
{
    m_cTarget.reset();
}

void RenderShader::Render(Renderer& renderer)
{
    show(renderer, m_pTexture);
}

void RenderShader::show(Renderer& renderer, Texture* texture) const
{
    const Quad quad = makeQuad(view().visibleRect(), {0, 0, 1, 1}, kWhite);
    renderer.drawQuads({texture, m_pProgramState}, {&quad, 1}, {}, globalZ());
}

} // namespace tarv
