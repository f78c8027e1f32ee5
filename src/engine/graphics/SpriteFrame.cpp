#include "engine/graphics/SpriteFrame.h"

#include "engine/base/Matrix.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture)
    : m_texture(texture), m_texCoords(0, 0, 1, 1), m_inked({}, texture->size()), m_size(texture->size())
{}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& pixels, Vec2 trim, Size untrimmed)
    : m_texture(texture),
      m_texCoords(Matrix::scaling(1.0f / texture->pixelWidth(), 1.0f / texture->pixelHeight()).apply(pixels)),
      m_inked(Vec2(trim.x, untrimmed.height - trim.y - pixels.size.height) * texture->unitsPerPixel(),
              pixels.size * texture->unitsPerPixel()),
      m_size(untrimmed * texture->unitsPerPixel())
{}

SpriteFrame* SpriteFrame::fromFile(const std::string& file)
{
    Texture* texture = textures().load(file);
    return texture ? make<SpriteFrame>(texture) : nullptr;
}

std::optional<Quad> SpriteFrame::quad(const Rect& part, const Rect& box, Color color) const
{
    const Rect shown = part.intersection(m_inked);
    if (shown.size.width <= 0 || shown.size.height <= 0)
        return std::nullopt;
    // Texture coordinates run downwards.
    const Rect fromTop{shown.left(), -shown.top(), shown.size.width, shown.size.height};
    const Rect inkedFromTop{m_inked.left(), -m_inked.top(), m_inked.size.width, m_inked.size.height};
    return makeQuad(Matrix::between(part, box).apply(shown), Matrix::between(inkedFromTop, m_texCoords).apply(fromTop),
                    color);
}

} // namespace engine
