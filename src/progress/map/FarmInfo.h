#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// Where produce rises from a crop, in the crop's own space, and how many pieces. Never more pieces than points.
struct HarvestInfo
{
    std::deque<engine::Vec2> m_points;
    int m_nCount = 0;
};

/// One farm of a map page: a run of levels, and the crops that grow once they are won. The page's layers own the nodes.
struct FarmInfo
{
    /// Takes the crop's name and its harvest groups from a text such as "wheat-66,84,1-44,70,88,84,2".
    void readCropText(std::string_view text);
    /// Null when the crop's number names no group.
    const HarvestInfo* harvestOf(const engine::Sprite* crop) const;

    std::deque<engine::Sprite*> m_crops; ///< The highest on screen first.
    std::deque<engine::Button*> m_levelButtons;
    int m_nStartLevel = 0;
    int m_nEndLevel = 0; ///< One past the last level.
    float m_fSwayAngle = 0;
    std::string m_sCropName;
    std::deque<HarvestInfo> m_harvestGroups;
};
