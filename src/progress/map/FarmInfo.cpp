/*
 * Parses a farm's harvest text into groups of points, and looks a group up by the number a crop
 * sprite carries.
 */
#include "progress/map/FarmInfo.h"

#include "core/text/StringTools.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using tarv::StringTools;

namespace {

// Coordinates come in pairs and the last number is the count: "44,70,88,84,2" gives the points
// (44,70) and (88,84) and a count of 2. A count of 5 there would be cut to 2.
HarvestInfo readHarvestGroup(std::string_view text)
{
    const auto numbers = StringTools::splitToFloatArray(text, ",");
    HarvestInfo group;
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 2)
        group.m_points.push_back({numbers[i], numbers[i + 1]});
    if (!numbers.empty() && numbers.back() > 0)
        group.m_nCount = static_cast<int>(std::min(numbers.back(), static_cast<float>(group.m_points.size())));
    return group;
}

} // namespace

// Groups are appended to those already there, so call it once for a farm.
void FarmInfo::readCropText(std::string_view text)
{
    const auto pieces = StringTools::split(text, "-");
    if (pieces.empty())
        return;
    m_sCropName = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i)
        m_harvestGroups.push_back(readHarvestGroup(pieces[i]));
}

const HarvestInfo* FarmInfo::harvestOf(const engine::Sprite* crop) const
{
    // User numbers start at 1: number 1 gives group 0, and 0 gives null.
    const int number = static_cast<int>(crop->userNumber());
    return number >= 1 && number <= std::ssize(m_harvestGroups) ? &m_harvestGroups[number - 1] : nullptr;
}
