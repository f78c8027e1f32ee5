/*
 * Turns a level number into progress on the map: first the finished farms, from which the scene
 * and the farms done within it follow. The static calculations need no page, while the member
 * checks look at the farms that building has filled in.
 */
#include "progress/map/SetLevel.h"

#include "board/data/CommonData.h"
#include "progress/player/UserData.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kLevelsPerFarm = 25;
constexpr int kFirstSceneEnd = CommonData::m_nMaxLevels[0];
/// The game opens with four shorter farms.
constexpr std::array kShortFarmEnds = {5, 15, 30, 50};

} // namespace

int SetLevel::getActiveFarmCount(int level)
{
    // The first level after the first scene gives 10, and the one 25 levels later gives 11.
    if (level > kFirstSceneEnd)
        return (level - kFirstSceneEnd - 1) / kLevelsPerFarm + kFarmsPerScene;
    if (level > kShortFarmEnds.back())
        return (level - kShortFarmEnds.back()) / kLevelsPerFarm + 3;
    // Level 16 lies past the ends 5 and 15, so it gives 2; level 15 gives 1.
    return static_cast<int>(std::ranges::count_if(kShortFarmEnds, [level](int end) { return level > end; }));
}

bool SetLevel::getInfosWithLevel(int level, int& scene, int& farmStage)
{
    const int farms = getActiveFarmCount(level);
    // 23 finished farms mean scene 3 with 3 done, and exactly 10 mean scene 2 with none. The scene
    // is not capped at the last one.
    scene = farms / kFarmsPerScene + 1;
    farmStage = farms % kFarmsPerScene;
    return true;
}

bool SetLevel::getIsCompleteFramLevel(int level) const
{
    return std::ranges::any_of(CommonData::m_nMaxLevels, [level](int last) { return level == last + 1; }) ||
           std::ranges::any_of(m_farms, [level](const FarmInfo& farm) { return level == farm.m_nEndLevel; });
}

bool SetLevel::getIsHavaFram(int level) const
{
    return !m_farms.empty() && level >= m_farms.front().m_nEndLevel;
}

int SetLevel::reachedLevel()
{
    if (CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel)
        return CommonData::m_nMaxLevels.back() + 1;
    return UserData::getInstance()->getActiveStage();
}
