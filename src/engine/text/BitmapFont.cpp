#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

constexpr char32_t kLastMappedCharacter = 255;

Rect fractionOf(Size whole, const Rect& part)
{
    return {part.left() / whole.width, part.bottom() / whole.height, part.size.width / whole.width,
            part.size.height / whole.height};
}

/// The rest of the line after ` key=`.
std::string after(const std::string& line, const std::string& key)
{
    const std::size_t found = line.find(' ' + key + '=');
    return found == std::string::npos ? "" : line.substr(found + key.size() + 2);
}

int number(const std::string& line, const std::string& key)
{
    return static_cast<int>(std::strtol(after(line, key).c_str(), nullptr, 10));
}

std::string quotedText(const std::string& line, const std::string& key)
{
    const std::string rest = after(line, key);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : "";
}

void setPage(BitmapFont& font, const std::string& image, int linePixels)
{
    font.texture = textures().load(image);
    font.lineHeight = font.texture ? linePixels * font.texture->unitsPerPixel() : 0;
}

void addCharacter(BitmapFont& font, const std::string& line)
{
    const auto length = [&](const std::string& key) { return number(line, key) * font.texture->unitsPerPixel(); };
    const Size size{length("width"), length("height")};
    font.characters[number(line, "id")] = {
        {{length("xoffset"), font.lineHeight - length("yoffset") - size.height}, size},
        fractionOf(font.texture->size(), {{length("x"), length("y")}, size}),
        length("xadvance")};
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::fromCharacterMap(const std::string& image, Size cell, char first)
{
    auto font = std::make_shared<BitmapFont>(textures().load(image), cell.height);
    if (!font->texture || cell.width < 1 || cell.height < 1)
        return font;

    const Size whole = font->texture->size();
    const float tolerance = font->texture->unitsPerPixel();
    char32_t character = static_cast<unsigned char>(first);
    for (float y = 0; y + cell.height <= whole.height + tolerance; y += cell.height) {
        for (float x = 0; x + cell.width <= whole.width + tolerance && character <= kLastMappedCharacter;
             x += cell.width)
            font->characters[character++] = {{{}, cell}, fractionOf(whole, {{x, y}, cell}), cell.width};
    }
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::fromFile(const std::string& file)
{
    auto font = std::make_shared<BitmapFont>();
    int linePixels = 0;
    std::istringstream lines(Files::read(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common "))
            linePixels = number(line, "lineHeight");
        else if (line.starts_with("page "))
            setPage(*font, Files::beside(file, quotedText(line, "file")), linePixels);
        else if (line.starts_with("char ") && font->texture)
            addCharacter(*font, line);
    }
    if (font->lineHeight > 0 && !font->characters.empty())
        return font;
    log("Cannot read the bitmap font %s", file.c_str());
    return nullptr;
}

} // namespace engine
