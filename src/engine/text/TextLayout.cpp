#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// The same for every font, so that layouts hold whichever font a language brings.
constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A character of the unbroken text. Lengths are fractions of the font size.
struct Letter
{
    char32_t character;
    Glyph glyph;
    float x;
};

struct Line
{
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

bool isBlank(char32_t character)
{
    return character <= ' ';
}

/// Chinese and Japanese have no blanks and may break between any two such characters.
bool isIdeograph(char32_t character)
{
    return character >= 0x3040 && character <= 0x9fff;
}

bool mayBreakBefore(char32_t next, char32_t previous)
{
    return !isBlank(next) && (isBlank(previous) || isIdeograph(next));
}

std::vector<Letter> spell(std::string_view text, Font& font)
{
    std::vector<Letter> letters;
    float pen = 0;
    for (const char32_t character : decodeUtf8(text)) {
        if (character == '\r')
            continue;
        const Glyph glyph = font.glyph(isBlank(character) ? U' ' : character);
        if (!letters.empty())
            pen += font.kerning(letters.back().glyph, glyph);
        letters.push_back({character, glyph, pen});
        pen += glyph.advance;
    }
    return letters;
}

float widthOf(const std::vector<Letter>& letters, std::size_t first, std::size_t end)
{
    return first == end ? 0 : letters[end - 1].x + letters[end - 1].glyph.advance - letters[first].x;
}

/// A word that is too long for any line is left whole; shrinking makes room for it.
std::vector<Line> breakLines(const std::vector<Letter>& letters, float room)
{
    std::vector<Line> lines;
    std::size_t first = 0;
    std::size_t word = 0;
    const auto closeLine = [&](std::size_t end, std::size_t next) {
        lines.push_back({first, end, widthOf(letters, first, end)});
        first = word = next;
    };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n') {
            closeLine(i, i + 1);
            continue;
        }
        if (i > first && mayBreakBefore(character, letters[i - 1].character))
            word = i;
        if (word > first && !isBlank(character) && widthOf(letters, first, i + 1) > room) {
            std::size_t end = word;
            while (end > first && isBlank(letters[end - 1].character))
                --end;
            closeLine(end, word);
        }
    }
    closeLine(letters.size(), letters.size());
    return lines;
}

float limitOf(float length)
{
    return length > 0 ? length : kUnlimited;
}

/// The lines of a text at one font size.
struct Block
{
    std::vector<Line> lines;
    float fontSize;
    Size size;
};

Block setBlock(const std::vector<Letter>& letters, float fontSize, float wrapWidth)
{
    std::vector<Line> lines = breakLines(letters, wrapWidth / fontSize);
    const Size size{std::ranges::max(lines, {}, &Line::width).width, lines.size() * kLineHeight};
    return {std::move(lines), fontSize, size * fontSize};
}

Block fitBlock(const std::vector<Letter>& letters, const TextStyle& style)
{
    const float wrapWidth = limitOf(style.box.width);
    const Size room{std::min(wrapWidth, limitOf(style.maxWidth)), limitOf(style.box.height)};
    const auto overflows = [&](const Block& block) {
        // A box of exactly one font size holds a line: the rest of the line's height is only spacing.
        const float spacing = (kLineHeight - 1) * block.fontSize;
        return block.size.width > room.width || block.size.height - spacing > room.height;
    };
    Block block = setBlock(letters, style.fontSize, wrapWidth);
    while (overflows(block) && block.fontSize > style.fontSize * kSmallestShare)
        block = setBlock(letters, block.fontSize * kShrinkStep, wrapWidth);
    return block;
}

/// The share of the spare room that goes before the text.
template <typename Alignment>
float shareBefore(Alignment alignment)
{
    return static_cast<int>(alignment) * 0.5f;
}

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style)
{
    Font* font = text.empty() || style.fontSize <= 0 ? nullptr : Font::named(style.font);
    if (!font)
        return {.size = style.box, .fontSize = style.fontSize};

    const std::vector<Letter> letters = spell(text, *font);
    const Block block = fitBlock(letters, style);
    TextLayout layout{.size = {style.box.width > 0 ? style.box.width : block.size.width,
                               style.box.height > 0 ? style.box.height : block.size.height},
                      .fontSize = block.fontSize};

    // Capitals stand in the middle of their line, which is what looks centred on a button.
    const float top = layout.size.height - (layout.size.height - block.size.height) * shareBefore(style.alignY);
    float baseline = top - (kLineHeight + font->capitalHeight()) / 2 * block.fontSize;
    for (const Line& line : block.lines) {
        const float left = (layout.size.width - line.width * block.fontSize) * shareBefore(style.alignX);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const float x = left + (letters[i].x - letters[line.first].x) * block.fontSize;
            if (!isBlank(letters[i].character))
                layout.glyphs.push_back({letters[i].glyph, {x, baseline}});
        }
        baseline -= kLineHeight * block.fontSize;
    }
    return layout;
}

} // namespace engine
