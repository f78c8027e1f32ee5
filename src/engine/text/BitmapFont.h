#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// Where each character is in a font's one image. Lengths are in units.
struct BitmapFont
{
    struct Character
    {
        /// From the pen, which stands at the bottom of the line.
        Rect box;
        Rect texCoords;
        float advance = 0;
    };

    Ref<Texture> texture;
    float lineHeight = 0;
    std::map<char32_t, Character> characters;

    /// Has no characters when the image cannot be loaded.
    static std::shared_ptr<const BitmapFont> fromCharacterMap(const std::string& image, Size cell, char first);
};

} // namespace engine
