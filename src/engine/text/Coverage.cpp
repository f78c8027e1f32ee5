/*
 * Thickens and blurs shapes held as one byte of coverage per pixel. Both operations first pad the
 * image by the radius rounded up, to give the result room, and return a new shape. Thickening
 * stamps a disc on each edge pixel and keeps the highest value; blurring averages along the rows
 * and then along the columns.
 */
#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Covered pixels at the border of the image count as well, since at() gives 0 outside. Inner
// pixels need no stamp of their own, as the padded copy already holds them.
bool isOnEdge(const Coverage& shape, int x, int y)
{
    return shape.at(x, y) > 0 &&
           std::min({shape.at(x - 1, y), shape.at(x + 1, y), shape.at(x, y - 1), shape.at(x, y + 1)}) < 255;
}

/// For each pixel of a square around a fully covered one: how far inside a disc it lies, 255 to the pixel.
std::vector<int> discDepths(float radius, int reach)
{
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y) {
        // With a radius of 2 the centre gets 510, a pixel one step away 255, two steps away 0, and
        // the corner of the square -211.
        for (int x = -reach; x <= reach; ++x)
            depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }
    return depths;
}

std::vector<float> bellCurve(float radius, int reach)
{
    const float deviation = radius / 2;
    std::vector<float> weights;
    for (int x = -reach; x <= reach; ++x)
        weights.push_back(std::exp(-0.5f * x * x / (deviation * deviation)));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The weights then add up to 1, so that a fully covered area stays at 255.
    for (float& weight : weights)
        weight /= total;
    return weights;
}

// Needs an odd number of weights, with the middle one on the pixel itself. It reads from shape and
// writes to result, so that averaged pixels do not feed into their neighbours.
Coverage convolved(const Coverage& shape, const std::vector<float>& weights, int stepX, int stepY)
{
    const int reach = static_cast<int>(weights.size() / 2);
    Coverage result = shape;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            float sum = 0;
            for (int i = -reach; i <= reach; ++i)
                sum += weights[i + reach] * shape.at(x + i * stepX, y + i * stepY);
            result.pixels[y * shape.width + x] = static_cast<std::uint8_t>(std::lround(sum));
        }
    }
    return result;
}

} // namespace

Coverage Coverage::padded(int margin) const
{
    // Top counts upwards, so it grows while left shrinks: a margin of 2 turns left 3, top 10, 8 by
    // 12 into left 1, top 12, 12 by 16.
    Coverage result{left - margin, top + margin, width + 2 * margin, height + 2 * margin};
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    result.pixels.begin() + static_cast<std::ptrdiff_t>(y + margin) * result.width + margin);
    return result;
}

Coverage Coverage::spread(float radius) const
{
    if (radius <= 0)
        return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<int> depths = discDepths(radius, reach);
    Coverage result = padded(reach);

    // A pixel's coverage tells how far the true edge reaches into it, which keeps the new edge as smooth as the old.
    const auto stampDisc = [&](int x, int y) {
        const int covered = at(x, y);
        auto depth = depths.begin();
        // The padding shifts the source pixel by reach, so the square around it begins at (x, y)
        // in the result.
        for (int row = y; row <= y + 2 * reach; ++row) {
            for (int column = x; column <= x + 2 * reach; ++column) {
                std::uint8_t& pixel = result.pixels[row * result.width + column];
                // The present value is the lower bound, so a stamp never darkens or lightens what
                // a stronger one left. A half covered pixel of 128 passes on 128 where the depth
                // is 0 and nothing where it is -211.
                pixel = static_cast<std::uint8_t>(std::clamp<int>(covered + *depth++, pixel, 255));
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isOnEdge(*this, x, y))
                stampDisc(x, y);
        }
    }
    return result;
}

Coverage Coverage::blurred(float radius) const
{
    if (radius <= 0)
        return *this;
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<float> weights = bellCurve(radius, reach);
    // Two passes equal one with a square of weights, but for rounding, and read far less: 18
    // pixels instead of 81 for a reach of 4.
    return convolved(convolved(padded(reach), weights, 1, 0), weights, 0, 1);
}

} // namespace engine
