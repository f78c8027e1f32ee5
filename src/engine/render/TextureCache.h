#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <array>
#include <unordered_map>

namespace engine {

/// Loads image files, each once. Removing one from the cache leaves it to those that still show it.
class TextureCache
{
public:
    /// Null, with a log line, when the file is missing or no image.
    Texture* load(const std::string& file);
    bool contains(const std::string& file) const { return m_textures.contains(file); }
    void remove(const std::string& file) { m_textures.erase(file); }
    /// Drops what nothing but the cache holds.
    void purgeUnused();

    /// For images loaded from now on that declare no format of their own.
    PixelFormat defaultFormat() const { return m_defaultFormat; }
    void setDefaultFormat(PixelFormat format) { m_defaultFormat = format; }

    /// The key of encrypted sheets. It is only kept: the sheets of the content build are plain.
    using ArchiveKey = std::array<std::uint32_t, 4>;
    void setArchiveKey(const ArchiveKey& key) { m_archiveKey = key; }

private:
    std::unordered_map<std::string, Ref<Texture>> m_textures;
    PixelFormat m_defaultFormat = PixelFormat::Rgba8888;
    ArchiveKey m_archiveKey{};
};

TextureCache& textures();

} // namespace engine
