/*
 * Turns glyph requests into places on a shared page texture. A request is looked up by font,
 * glyph, size and rounded effects; on a miss the glyph's coverage is spread, blurred, uploaded to
 * a shelf with room, and remembered. Shelves are stacked along the page and fill from left to
 * right. They are not freed one by one: when no further shelf fits, the page, its shelves and the
 * remembered images are replaced together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kShelfStep = 8;
constexpr float kWidestEffect = 64;

/// Rounds to what the eye can tell apart, so that similar styles share their images.
float roundEffect(float pixels)
{
    // Quarter-pixel steps: 1.3 becomes 1.25, and anything above 64 becomes 64.
    return std::round(std::clamp(pixels, 0.0f, kWidestEffect) * 4) / 4;
}

/// White, premultiplied.
std::vector<std::uint8_t> toLuminanceAlpha(const Coverage& shape)
{
    std::vector<std::uint8_t> bytes(shape.pixels.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = shape.pixels[i / 2];
    return bytes;
}

} // namespace

GlyphImage GlyphAtlas::image(const Glyph& glyph, const GlyphRaster& raster)
{
    const float spread = roundEffect(raster.spread);
    const float blur = roundEffect(raster.blur);
    const Key key{glyph.font, glyph.index, raster.size, spread, blur};
    if (const auto found = m_images.find(key); found != m_images.end())
        return found->second;

    // The margin keeps the filter from reaching a neighbour.
    const Coverage shape = glyph.font->rasterise(glyph.index, raster.size);
    // Storing must come before the emplace: a new page clears m_images and would take an entry
    // made earlier with it. Empty results are remembered too.
    GlyphImage image = shape.pixels.empty() ? GlyphImage{} : store(shape.spread(spread).blurred(blur).padded(1));
    m_images.emplace(key, image);
    return image;
}

GlyphImage GlyphAtlas::store(const Coverage& shape)
{
    if (shape.width > kPageSide || shape.height > kPageSide)
        return {};
    Shelf& shelf = shelfFor(shape.width, shape.height);
    const int left = std::exchange(shelf.used, shelf.used + shape.width);
    m_page->update(left, shelf.top, shape.width, shape.height, toLuminanceAlpha(shape).data());

    const Size size(shape.width, shape.height);
    return {m_page,
            {Vec2(shape.left, shape.top - shape.height), size},
            {Vec2(left, shelf.top) / kPageSide, size / kPageSide}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    // Rounds up to a multiple of 8, so 21 gives 24. The page side is such a multiple as well, so a
    // shape that passed the check in store still fits a page after rounding.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide)
            return shelf;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (!m_page || top + shelfHeight > kPageSide) {
        m_page = make<Texture>(kPageSide, kPageSide, PixelFormat::LuminanceAlpha88);
        m_shelves.clear();
        m_images.clear();
        top = 0;
    }
    return m_shelves.emplace_back(top, shelfHeight);
}

GlyphAtlas& glyphAtlas()
{
    // Never destroyed, like the GL context that its texture lives in.
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

} // namespace engine
