/*
 * Makes sprites from an image file or a named frame, looking the picture up first so that a
 * missing one gives null.
 */
#include "cards/FarmSprite.h"

#include "engine/graphics/SpriteFrameCache.h"

using namespace engine;

FarmSprite* FarmSprite::create(const std::string& file)
{
    SpriteFrame* picture = SpriteFrame::fromFile(file);
    return picture ? make<FarmSprite>(picture) : nullptr;
}

FarmSprite* FarmSprite::createWithSpriteFrameName(std::string_view name)
{
    SpriteFrame* picture = spriteFrames().frame(name);
    return picture ? make<FarmSprite>(picture) : nullptr;
}
