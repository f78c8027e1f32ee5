#pragma once

#include "engine/graphics/Sprite.h"

/// A plain picture of the farm.
class FarmSprite : public engine::Sprite
{
public:
    using Sprite::Sprite;

    /// Null when the file, or the frame, is missing.
    static FarmSprite* create(const std::string& file);
    static FarmSprite* createWithSpriteFrameName(std::string_view name);
};
