#pragma once

#include <array>
#include <cstdint>

namespace tarv {

/// Values chosen when the game is built; cmake/Settings.cmake lists them.
struct BuildSettings
{
    /// The web sites asked for the time, unless the host names others.
    static const char* const firstTimeHost;
    static const char* const secondTimeHost;
    /// The 128-bit key of encrypted texture archives.
    static const std::array<std::uint32_t, 4> textureKey;
};

} // namespace tarv
