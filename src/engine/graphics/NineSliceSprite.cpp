/*
 * Cuts the picture and the sprite's area into three by three slices at the insets and stretches
 * each slice from one onto the other. The shown part is applied afterwards, so it trims the quads
 * without squeezing the picture.
 */
#include "engine/graphics/NineSliceSprite.h"

#include "engine/graphics/SpriteFrame.h"

#include <algorithm>

namespace engine {

namespace {

using Cuts = std::array<float, 4>;

// Gives the four cut lines. Borders of 30 and 10 in a length of 20 are halved to 15 and 5, so both
// inner lines fall on 15.
Cuts cut(float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    const float squeeze = borders > length ? length / borders : 1;
    return {0, firstBorder * squeeze, length - lastBorder * squeeze, length};
}

/// Borders that meet leave no middle to stretch, so a sliver along their seam stands in for it.
Cuts withMiddle(Cuts cuts)
{
    constexpr float kSliver = 0.01f;
    cuts[2] = std::max(cuts[2], cuts[1] + kSliver);
    return cuts;
}

Rect slice(const Cuts& across, std::size_t column, const Cuts& up, std::size_t row)
{
    return {across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
}

} // namespace

void NineSliceSprite::buildQuads(std::vector<Quad>& quads, Color color) const
{
    const Size picture = frame()->size();
    const Cuts pictureAcross = withMiddle(cut(picture.width, m_insets.left, m_insets.right));
    const Cuts pictureUp = withMiddle(cut(picture.height, m_insets.bottom, m_insets.top));
    // These cuts need no sliver, since an empty slice of the area is skipped below.
    const Cuts across = cut(size().width, m_insets.left, m_insets.right);
    const Cuts up = cut(size().height, m_insets.bottom, m_insets.top);
    const Rect shown = Matrix::scaling(size().width, size().height).apply(m_shownPart);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect whole = slice(across, column, up, row);
            const Rect box = whole.intersection(shown);
            if (box.size.width <= 0 || box.size.height <= 0)
                continue;
            // Maps the trimmed box back into the picture: if 60 of a slice's 100 units are shown,
            // so is 60% of its picture.
            const Rect part = Matrix::between(whole, slice(pictureAcross, column, pictureUp, row)).apply(box);
            if (const auto quad = frame()->quad(part, box, color))
                quads.push_back(*quad);
        }
    }
}

} // namespace engine
