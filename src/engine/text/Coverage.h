#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, row by row from the top.
struct Coverage
{
    /// The top left corner, in pixels right of and above the glyph's origin.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// 0 outside the image.
    std::uint8_t at(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : 0;
    }

    /// The same shape with an empty margin.
    Coverage padded(int margin) const;
    /// The shape thickened all round, with round corners.
    Coverage spread(float radius) const;
    /// The shape with its edge faded over `radius` to either side.
    Coverage blurred(float radius) const;
};

} // namespace engine
