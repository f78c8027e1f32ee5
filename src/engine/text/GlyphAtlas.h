#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace engine {

class Texture;

/// How a glyph is turned into pixels. All three are in pixels.
struct GlyphRaster
{
    float size = 0;
    float spread = 0;
    float blur = 0;
};

/// A white glyph in a texture, or nothing for a glyph without ink.
struct GlyphImage
{
    Ref<Texture> texture;
    /// In pixels from the glyph's origin.
    Rect box;
    Rect texCoords;
};

/// Packs the glyphs, outlines and shadows of every font into one texture, so that all text can be drawn in one batch.
/// A full texture is left to the labels that show it, and a new one is begun.
class GlyphAtlas
{
public:
    GlyphImage image(const Glyph& glyph, const GlyphRaster& raster);

private:
    using Key = std::tuple<const Font*, unsigned, float, float, float>;

    /// A row of glyphs of about one height.
    struct Shelf
    {
        int top;
        int height;
        int used = 0;
    };

    GlyphImage store(const Coverage& shape);
    Shelf& shelfFor(int width, int height);

    Ref<Texture> m_page;
    std::vector<Shelf> m_shelves;
    std::map<Key, GlyphImage> m_images;
};

GlyphAtlas& glyphAtlas();

} // namespace engine
