#pragma once

#include "board/data/CommonData.h"
#include "engine/base/Geometry.h"

/// The geometry of the balance map: a column of pages, numbered from the bottom, with nine stages on each. The first
/// page has the ground where its three lowest would be.
namespace LibraStrip {

constexpr int kSlotsPerPage = 9;
constexpr int kEmptySlots = 3;
constexpr int kLivePages = 5;
/// Of a page's picture, which is scaled to the height of the screen.
constexpr float kPageHeight = 1536;
constexpr int kLastStage = CommonData::m_nMaxLevels.back() - CommonData::m_nLabraStartLevel;

constexpr int pageOf(int stage)
{
    return (stage - 1 + kEmptySlots) / kSlotsPerPage;
}

constexpr int slotOf(int stage)
{
    return (stage - 1 + kEmptySlots) % kSlotsPerPage;
}

/// Below 1 for the empty slots.
constexpr int stageAt(int page, int slot)
{
    return page * kSlotsPerPage + slot + 1 - kEmptySlots;
}

/// The highest that the lowest live page gets.
constexpr int kMaxFirstPage = pageOf(kLastStage) - 3;
/// The clouds pass at half the speed.
constexpr int kMaxFirstCloud = kMaxFirstPage / 2;

/// Where a stage's button is on its page's picture.
engine::Vec2 placeOf(int stage);

/// How far the map is scrolled: the lowest live page of each strip, and how far below the screen's edge it begins.
struct Scroll
{
    int firstPage = 0;
    float pageOffset = 0;
    int firstCloud = 0;
    float cloudOffset = 0;
};

/// Puts a stage in the middle of a screen of that height, as far as the map's ends allow.
Scroll centeredOn(int stage, float screenHeight);
/// The page offset at the top end of the map.
float lowestOffset(float screenHeight);

} // namespace LibraStrip
