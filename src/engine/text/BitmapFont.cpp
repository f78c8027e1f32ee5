/*
 * Cuts an image into equal cells, row by row, and gives them consecutive character codes until the
 * image or the codes up to 255 run out.
 */
#include "engine/text/BitmapFont.h"

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr char32_t kLastMappedCharacter = 255;

Rect fractionOf(Size whole, const Rect& part)
{
    return {part.left() / whole.width, part.bottom() / whole.height, part.size.width / whole.width,
            part.size.height / whole.height};
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::fromCharacterMap(const std::string& image, Size cell, char first)
{
    auto font = std::make_shared<BitmapFont>(textures().load(image), cell.height);
    // A cell height of zero would keep the outer loop from ending.
    if (!font->texture || cell.width < 1 || cell.height < 1)
        return font;

    const Size whole = font->texture->size();
    // One pixel of slack: at 0.5 units per pixel, an image 99.5 units wide still yields ten
    // columns of 10.
    const float tolerance = font->texture->unitsPerPixel();
    // Without the cast, a char above 127 could turn negative and become a huge code.
    char32_t character = static_cast<unsigned char>(first);
    for (float y = 0; y + cell.height <= whole.height + tolerance; y += cell.height) {
        for (float x = 0; x + cell.width <= whole.width + tolerance && character <= kLastMappedCharacter;
             x += cell.width)
            font->characters[character++] = {{{}, cell}, fractionOf(whole, {{x, y}, cell}), cell.width};
    }
    return font;
}

} // namespace engine
