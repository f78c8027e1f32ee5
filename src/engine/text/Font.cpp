/*
 * Opens scalable font files through FreeType and supplies glyph indices, advances, kerning and
 * coverage images. named() finds a font in a table that owns them all, opening its file on first
 * use, and falls back on the default file. Advances and kerning are read in unscaled font units
 * and given as fractions of the em, so they hold for any size; only rasterise() sets a pixel size.
 * A character that a font lacks comes from the default font, so a Glyph names the font that its
 * index belongs to.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

struct Library
{
    Library() { FT_Init_FreeType(&handle); }
    ~Library()
    {
        // Each font releases its face, which has to happen while the library still exists. Left to
        // the member's own destruction, it would come too late.
        fonts.clear();
        FT_Done_FreeType(handle);
    }

    FT_Library handle = nullptr;
    /// Null for a file that failed, so that it is tried and reported only once.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::string defaultFile;
};

Library& library()
{
    static Library instance;
    return instance;
}

bool isFileName(const std::string& name)
{
    return name.find('.') != std::string::npos;
}

float toFraction(FT_Face face, FT_Pos fontUnits)
{
    // In a font of 2048 units per em, an advance of 1024 becomes 0.5.
    return static_cast<float>(fontUnits) / face->units_per_EM;
}

} // namespace

Font* Font::named(const std::string& name)
{
    // A name without a dot goes straight to the default file, as does a file that fails to open.
    // The result is null if there is no usable default either.
    Font* font = isFileName(name) ? open(name) : nullptr;
    return font || library().defaultFile.empty() ? font : open(library().defaultFile);
}

void Font::setDefault(const std::string& file)
{
    library().defaultFile = file;
}

Font* Font::open(const std::string& file)
{
    const auto [entry, isNew] = library().fonts.try_emplace(file);
    if (!isNew)
        return entry->second.get();
    if (auto bytes = Files::read(file)) {
        std::unique_ptr<Font> font(new Font(std::move(*bytes)));
        if (font->m_face && FT_IS_SCALABLE(font->m_face))
            entry->second = std::move(font);
        else
            log("Not a TrueType font: %s", file.c_str());
    }
    return entry->second.get();
}

Font::Font(std::string bytes) : m_bytes(std::move(bytes))
{
    // FreeType does not copy the bytes, so m_bytes must stay unchanged as long as the face lives.
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    if (FT_New_Memory_Face(library().handle, data, static_cast<FT_Long>(m_bytes.size()), 0, &m_face) != 0)
        m_face = nullptr;
    else if (FT_Get_Char_Index(m_face, 'H') != 0 && FT_Load_Char(m_face, 'H', FT_LOAD_NO_SCALE) == 0)
        m_capitalHeight = toFraction(m_face, m_face->glyph->metrics.horiBearingY);
}

Font::~Font()
{
    FT_Done_Face(m_face);
}

Glyph Font::glyph(char32_t character)
{
    // Glyphs borrowed from the default font are kept here too, so a later setDefault() does not
    // alter characters already looked up.
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew)
        entry->second = lookUp(character);
    return entry->second;
}

Glyph Font::lookUp(char32_t character)
{
    const unsigned index = FT_Get_Char_Index(m_face, character);
    // The default font does not ask itself again, which would never end; it goes on with index 0,
    // the glyph for missing characters.
    if (Font* fallback = index == 0 ? named({}) : nullptr; fallback && fallback != this)
        return fallback->glyph(character);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) != 0)
        return {this, index, 0};
    return {this, index, toFraction(m_face, m_face->glyph->metrics.horiAdvance)};
}

float Font::kerning(const Glyph& left, const Glyph& right) const
{
    FT_Vector offset{};
    // Indices mean nothing in another font, so a mixed pair gets no kerning.
    if (left.font == this && right.font == this)
        FT_Get_Kerning(m_face, left.index, right.index, FT_KERNING_UNSCALED, &offset);
    return toFraction(m_face, offset.x);
}

Coverage Font::rasterise(unsigned index, float pixelSize) const
{
    // FreeType takes sizes in 64ths, so 12.5 pixels become 800. A width of 0 means the same as the
    // height.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, std::lround(pixelSize * 64)};
    if (FT_Request_Size(m_face, &request) != 0 ||
        FT_Load_Glyph(m_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0)
        return {};

    const FT_GlyphSlotRec* slot = m_face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Coverage shape{slot->bitmap_left, slot->bitmap_top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    // Copied row by row, since the pitch may exceed the width: with a width of 5 and a pitch of 8,
    // three bytes of each row are skipped.
    for (int y = 0; y < shape.height; ++y)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, shape.width,
                    std::back_inserter(shape.pixels));
    return shape;
}

} // namespace engine
