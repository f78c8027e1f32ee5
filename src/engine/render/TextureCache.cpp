#include "engine/render/TextureCache.h"

#include "engine/files/Files.h"
#include "engine/render/GlContext.h"

namespace engine {

Texture* TextureCache::load(const std::string& file)
{
    if (const auto cached = m_textures.find(file); cached != m_textures.end())
        return cached->second;
    auto bytes = Files::read(file);
    Texture* texture = bytes ? Texture::fromEncoded(std::move(*bytes), file, m_defaultFormat) : nullptr;
    if (!texture)
        return nullptr;
    // Screens load behind a curtain; decoding on first sight instead would stutter in the middle of play.
    if (GlContext::isOnScreen())
        texture->glName();
    m_textures.emplace(file, texture);
    return texture;
}

void TextureCache::purgeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textures()
{
    static auto* instance = new TextureCache;
    return *instance;
}

} // namespace engine
