#include "engine/text/TextMesh.h"

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// As fractions of the font size.
constexpr float kBoldSpread = 0.01f;
constexpr float kDefaultOutlineWidth = 0.055f;
constexpr float kGlowRadius = 0.09f;

/// Glyphs get somewhat more pixels than they cover, so that they stay crisp between pixels and while they move.
/// Sizes go up in half octaves, so that a text that swells needs few images and similar sizes share them.
float rasterSize(float pixelsOnScreen)
{
    const float wanted = std::clamp(pixelsOnScreen + std::min(pixelsOnScreen * 0.4f, 12.0f), 8.0f, 256.0f);
    return std::exp2(std::ceil(std::log2(wanted) * 2) / 2);
}

} // namespace

Size TextMesh::layOut(std::string_view text, const TextStyle& style)
{
    m_layout = layOutText(text, style);
    m_runs.clear();
    m_pixelSize = 0;
    return m_layout.size;
}

std::vector<TextMesh::Run>& TextMesh::runs(const TextStyle& style, float pixelsPerUnit)
{
    const float pixelSize = rasterSize(m_layout.fontSize * pixelsPerUnit);
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) {
        m_runs.clear();
        for (const Layer& layer : layersOf(style))
            add(layer);
    }
    return m_runs;
}

std::vector<TextMesh::Layer> TextMesh::layersOf(const TextStyle& style) const
{
    const float fontSize = m_layout.fontSize;
    const float shrunk = fontSize / style.fontSize;
    const float weight = style.bold ? kBoldSpread * fontSize : 0;
    float edge = weight;
    if (style.outline)
        edge += style.outline->width < 0 ? kDefaultOutlineWidth * fontSize : style.outline->width * shrunk;

    std::vector<Layer> layers;
    if (const auto& shadow = style.shadow)
        layers.push_back({shadow->color, edge, shadow->blur * shrunk, shadow->offset * shrunk});
    if (style.glow)
        layers.push_back({*style.glow, edge, kGlowRadius * fontSize});
    if (edge > weight)
        layers.push_back({style.outline->color, edge});
    layers.push_back({.color = style.color, .spread = weight, .isLetters = true});
    return layers;
}

void TextMesh::add(const Layer& layer)
{
    // A wide blur looks the same from half the pixels, at an eighth of the work.
    const bool isSoft = layer.blur / m_layout.fontSize * m_pixelSize > 5;
    const float pixelSize = isSoft ? m_pixelSize / 2 : m_pixelSize;
    const float pixelsPerUnit = pixelSize / m_layout.fontSize;
    const GlyphRaster raster{pixelSize, layer.spread * pixelsPerUnit, layer.blur * pixelsPerUnit};

    const Texture* lastTexture = nullptr;
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const GlyphImage image = glyphAtlas().image(placed.glyph, raster);
        if (!image.texture)
            continue;
        if (std::exchange(lastTexture, image.texture) != image.texture)
            m_runs.push_back({image.texture, layer.color, layer.isLetters});
        const Rect box{placed.origin + layer.offset + image.box.origin / pixelsPerUnit, image.box.size / pixelsPerUnit};
        m_runs.back().quads.push_back(makeQuad(box, image.texCoords, kWhite));
    }
}

} // namespace engine
