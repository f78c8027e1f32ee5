/*
 * Places one piece per character that the font has and draws them all as quads in a single call.
 * arrangeGlyphs() rebuilds the pieces and returns the size of the text, while draw() only reads
 * them.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

BitmapLabel* BitmapLabel::fromCharacterMap(std::string_view text, const std::string& image, Size cell, char first)
{
    return make<BitmapLabel>(text, BitmapFont::fromCharacterMap(image, cell, first));
}

BitmapLabel::BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font)
    : Label(text), m_font(std::move(font))
{
    refresh();
}

BitmapLabel* BitmapLabel::cloneLabel() const
{
    return make<BitmapLabel>(text(), m_font);
}

// The pen starts on the top line and steps down, so that the last line stands at 0: three lines of
// 20 units put it at 40, 20 and 0. A trailing newline counts as a line, and an empty text is one
// line high.
Size BitmapLabel::arrangeGlyphs()
{
    m_pieces.clear();
    Size size{0, (std::ranges::count(text(), '\n') + 1) * m_font->lineHeight};
    Vec2 pen{0, size.height - m_font->lineHeight};
    for (const char32_t character : decodeUtf8(text())) {
        if (character == '\n') {
            pen = {0, pen.y - m_font->lineHeight};
        } else if (const auto found = m_font->characters.find(character); found != m_font->characters.end()) {
            const auto& [box, texCoords, advance] = found->second;
            m_pieces.push_back({{pen + box.origin, box.size}, texCoords});
            pen.x += advance;
            // The widest line counts, measured by its advances.
            size.width = std::max(size.width, pen.x);
        }
    }
    return size;
}

void BitmapLabel::draw(Renderer& renderer)
{
    // A font that fromCharacterMap() made without an image has no characters, so its null texture
    // is not drawn.
    if (!renderer.isRecording() || m_pieces.empty())
        return;
    const Color color = premultiplied(displayedColor());
    std::vector<Quad> quads;
    quads.reserve(m_pieces.size());
    for (const Piece& piece : m_pieces)
        quads.push_back(makeQuad(piece.place, piece.texCoords, color));
    renderer.drawQuads({m_font->texture}, quads, worldTransform(), globalZ());
}

} // namespace engine
