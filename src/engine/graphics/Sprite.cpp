#include "engine/graphics/Sprite.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

Sprite* showing(SpriteFrame* frame)
{
    return frame ? make<Sprite>(frame) : nullptr;
}

} // namespace

Sprite::Sprite(SpriteFrame* frame)
{
    setAnchor(kCenter);
    setFrame(frame);
}

Sprite* Sprite::fromFrame(std::string_view name)
{
    return showing(spriteFrames().frame(name));
}

Sprite* Sprite::fromFile(const std::string& file)
{
    return showing(SpriteFrame::fromFile(file));
}

Sprite* Sprite::fromTexture(Texture* texture)
{
    return showing(texture ? make<SpriteFrame>(texture) : nullptr);
}

SpriteFrame* Sprite::frame() const
{
    return m_frame;
}

Texture* Sprite::texture() const
{
    return m_frame ? m_frame->texture() : nullptr;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    m_frame = frame;
    setSize(frame ? frame->size() : Size{});
}

void Sprite::showFrame(std::string_view name)
{
    if (SpriteFrame* frame = spriteFrames().frame(name))
        setFrame(frame);
}

void Sprite::showFile(const std::string& file)
{
    if (SpriteFrame* frame = SpriteFrame::fromFile(file))
        setFrame(frame);
}

void Sprite::draw(Renderer& renderer)
{
    if (!renderer.isRecording() || !m_frame)
        return;
    const Color color = displayedColor();
    if (color.a == 0)
        return;

    // Shared, to spare an allocation for each sprite in each frame.
    static std::vector<Quad> quads;
    quads.clear();
    buildQuads(quads, premultiplied(color));
    const Matrix mirror{m_flippedX ? -1.0f : 1.0f,     0, 0, m_flippedY ? -1.0f : 1.0f, m_flippedX ? size().width : 0,
                        m_flippedY ? size().height : 0};
    renderer.drawQuads({texture(), programState()}, quads, worldTransform() * mirror, globalZ());
}

void Sprite::buildQuads(std::vector<Quad>& quads, Color color) const
{
    if (const auto quad = m_frame->quad({{}, m_frame->size()}, {{}, size()}, color))
        quads.push_back(*quad);
}

} // namespace engine
