#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PixelFormat
{
    Rgba8888,
    Rgb888,
    Rgb565,
    Rgba4444,
    /// One byte a pixel, sampled as (0, 0, 0, a).
    Alpha8,
    /// Two bytes a pixel, sampled as (l, l, l, a).
    LuminanceAlpha88
};

/// What a PNG or JPEG file says about itself before its pixels.
struct ImageHeader
{
    int width = 0;
    int height = 0;
    float density = 1;
    std::optional<PixelFormat> format;

    /// Nothing unless the bytes are a whole image of a size that can be drawn. Decodes no pixels.
    static std::optional<ImageHeader> read(std::string_view bytes);
};

/// Pixels in memory, row by row from the top left.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static std::optional<Image> decode(std::string_view bytes);

    Color at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    bool savePng(const std::string& path) const;
};

} // namespace engine
