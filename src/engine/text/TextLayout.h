#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

#include <string_view>

namespace engine {

struct PlacedGlyph
{
    Glyph glyph;
    /// On the baseline, from the label's lower left corner.
    Vec2 origin;
};

/// A text broken into lines, fitted and aligned. Blanks take room but are not listed.
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs;
    Size size;
    /// The style's font size, or a smaller one that makes the text fit.
    float fontSize = 0;
};

TextLayout layOutText(std::string_view text, const TextStyle& style);

} // namespace engine
