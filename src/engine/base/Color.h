/*
 * Holds a colour in four 8-bit channels, opaque white by default, which leaves another colour
 * unchanged when multiplied with it.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight (not premultiplied) alpha.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Channel by channel, with 255 standing for 1.
    constexpr Color operator*(Color other) const
    {
        // Multiplies as int, so nothing overflows, and rounds down: 128 * 128 / 255 gives 64.
        const auto times = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
