#pragma once

#include "engine/render/TextureCache.h"

namespace engine {

/// Changes the default format of textures for as long as it lives.
class ScopedPixelFormat
{
public:
    explicit ScopedPixelFormat(PixelFormat format) { textures().setDefaultFormat(format); }
    ~ScopedPixelFormat() { textures().setDefaultFormat(m_before); }

    ScopedPixelFormat(const ScopedPixelFormat&) = delete;
    ScopedPixelFormat& operator=(const ScopedPixelFormat&) = delete;

private:
    PixelFormat m_before = textures().defaultFormat();
};

} // namespace engine
