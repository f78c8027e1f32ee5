#pragma once

#include "engine/text/Coverage.h"

#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

class Font;

/// One character's shape in a font. Lengths are fractions of the font size.
struct Glyph
{
    Font* font = nullptr;
    unsigned index = 0;
    float advance = 0;
};

/// A TrueType font file, opened once and kept. Its metrics are unhinted, so a text has one shape at every size.
class Font
{
public:
    /// The default font stands in for a name that is no file name, and for a file that cannot be read. Null if there
    /// is no default font either.
    static Font* named(const std::string& name);
    static void setDefault(const std::string& file);

    ~Font();

    /// From the default font if only that has the character.
    Glyph glyph(char32_t character);
    float kerning(const Glyph& left, const Glyph& right) const;
    float capitalHeight() const { return m_capitalHeight; }

    Coverage rasterise(unsigned index, float pixelSize) const;

private:
    explicit Font(std::string bytes);
    static Font* open(const std::string& file);
    Glyph lookUp(char32_t character);

    /// FreeType reads from these for as long as the face is open.
    std::string m_bytes;
    FT_FaceRec_* m_face = nullptr;
    float m_capitalHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace engine
