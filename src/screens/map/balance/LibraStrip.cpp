/*
 * Works out where a stage lies and how to scroll to it, from two tables of button places and the
 * page arithmetic of the header.
 */
#include "screens/map/balance/LibraStrip.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

using PagePoints = std::array<Vec2, LibraStrip::kSlotsPerPage>;

constexpr PagePoints g_arrayFirstPagePoints{
    {{}, {}, {}, {1220, 547}, {965, 625}, {718, 728}, {1219, 1062}, {971, 1162}, {712, 1233}}};
constexpr PagePoints g_arrayPagePoints{
    {{1209, 27}, {962, 124}, {700, 192}, {1221, 519}, {987, 621}, {719, 694}, {1201, 1044}, {948, 1126}, {707, 1199}}};

} // namespace

Vec2 LibraStrip::placeOf(int stage)
{
    return (pageOf(stage) == 0 ? g_arrayFirstPagePoints : g_arrayPagePoints).at(slotOf(stage));
}

LibraStrip::Scroll LibraStrip::centeredOn(int stage, float screenHeight)
{
    constexpr int kPagesBelow = 2;
    const int page = pageOf(stage);
    const int first = std::max(0, page - kPagesBelow);
    // On a screen 1536 high, stage 11 has page 1 and slot 4, at height 621, so centering is 768 -
    // 621 = 147. With page 0 lowest, the offset is 147 - 1536 = -1389; a positive result becomes
    // 0, the bottom end of the map.
    const float centering = screenHeight / 2 - screenHeight / kPageHeight * placeOf(stage).y;
    const auto offsetFrom = [&](int lowestPage) {
        const float pages = static_cast<float>(page - lowestPage) * screenHeight;
        return std::min(0.0f, (first > 0 ? std::trunc(centering) : centering) - pages);
    };

    Scroll scroll{.firstPage = std::min(first, kMaxFirstPage), .firstCloud = first / 2};
    scroll.pageOffset = std::max(offsetFrom(scroll.firstPage), lowestOffset(screenHeight));
    scroll.cloudOffset = offsetFrom(scroll.firstCloud * 2) / 2;
    return scroll;
}

float LibraStrip::lowestOffset(float screenHeight)
{
    // A row of three slots, 0 to 2; each row up adds half a screen.
    constexpr int kLastIsland = slotOf(kLastStage) / 3;
    return -screenHeight * (3 + 0.5f * (kLastIsland - 1));
}
