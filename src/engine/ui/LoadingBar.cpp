/*
 * Turns a percentage into the visible part of a picture. A change of percentage, direction, size
 * or slice leads to arrangeParts, which crops a plain sprite or narrows a sliced one.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/graphics/NineSliceSprite.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const Picture& picture, float percent)
{
    setPicture(picture);
    setPercent(percent);
}

void LoadingBar::setPercent(float percent)
{
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
    arrangeParts();
}

void LoadingBar::setDirection(Direction direction)
{
    m_direction = direction;
    arrangeParts();
}

void LoadingBar::arrangeParts()
{
    const float share = m_percent / 100;
    // Growing to the left, the bar keeps its right end: 25 percent starts at 0.75, so a sliced bar
    // 200 wide fills 150 to 200.
    const float start = m_direction == Direction::Right ? 0 : 1 - share;
    const Rect whole{0, 0, 1, 1};
    const Rect filled{start, 0, share, 1};
    const bool isSliced = sprite()->insets() != Insets{};
    const Rect box = isSliced ? filled : whole;
    stretchSprite({size().at(box.origin), {size().width * box.size.width, size().height}});
    sprite()->setShownPart(isSliced ? whole : filled);
}

Widget* LoadingBar::cloneContent() const
{
    auto* copy = make<LoadingBar>(Picture{}, m_percent);
    copy->setDirection(m_direction);
    copyPictureTo(*copy);
    return copy;
}

} // namespace engine
