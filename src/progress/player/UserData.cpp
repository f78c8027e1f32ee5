/*
 * Applies the rules behind the changes and lookups in the player's record: purse counts stop at 0
 * and at the type's maximum, star maps keep the best result, and the active stages only move
 * forward. Lookups go through entryOrDefault, which leaves the maps untouched when a key is
 * unknown. Changes stay in memory until savaData is called; getLibraGiftReward does this itself
 * after a draw.
 */
#include "progress/player/UserData.h"

#include "board/data/EntryCost.h"
#include "board/data/GameData.h"
#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"
#include "platform/account/CommonInfo.h"
#include "progress/pets/PetManager.h"
#include "progress/tasks/TaskManager.h"

#include <algorithm>
#include <limits>

using namespace tarv;

namespace {

constexpr const char* kDefaultLanguage = "en";
constexpr const char* kAbsentText = "HAVE_NO_FIELD";

// Expects a count of at least 0, so that Most - count cannot overflow; testing before adding keeps
// the sum in range too. An amount of -5 on a count of 3 gives 0, and a sum past the maximum stops
// there.
template <typename Count>
void addDownToZero(Count& count, int amount)
{
    constexpr Count Most = std::numeric_limits<Count>::max();
    count = amount > Most - count ? Most : std::max<Count>(count + amount, 0);
}

template <typename Map>
typename Map::mapped_type entryOrDefault(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

// An existing entry survives try_emplace, so a stored 2 stays 2 after a result of 1 and becomes 3
// after a 3.
void keepBest(std::map<int, int>& starsOfLevels, int level, int stars)
{
    int& best = starsOfLevels.try_emplace(level, stars).first->second;
    best = std::max(best, stars);
}

std::string languageOfDevice()
{
    const std::string deviceCode = StringTools::toLowerString(CommonInfo::m_sSystemLanague);
    for (const auto& [name, language] : GameData::getInstance()->getLanguageConfig()->getAllTables()) {
        const std::string code = StringTools::toLowerString(language->getString("lan_code", kAbsentText));
        // Compares by prefix, so a code "en" also fits a device's "en-us"; the first match in
        // table order wins. An empty code would fit every device and is skipped.
        if (!code.empty() && deviceCode.starts_with(code))
            return language->getString("id", kAbsentText);
    }
    return kDefaultLanguage;
}

} // namespace

void UserData::initUserdataInfo()
{
    static_cast<PlayerState&>(*this) = {};
    forgetLoad();

    // These are saved with the record too, and would otherwise pass from one user to the next.
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot)
        TaskManager::getInstance()->resetTaskInfo(slot);
    PetManager::getInstance()->init();
    applySoundSwitches();
}

void UserData::addCurrentCoin(int amount)
{
    addDownToZero(m_nCurrentCoin, amount);
}

void UserData::addCurrentDiamond(int amount)
{
    addDownToZero(m_nCurrentDiamond, amount);
}

void UserData::addWildCount(int amount)
{
    addDownToZero(m_nCurrentWildCount, amount);
}

void UserData::addVolcanicCount(int amount)
{
    addDownToZero(m_nCurrentVolcanicCount, amount);
}

void UserData::addLifeCount(int amount)
{
    addDownToZero(m_nFreeCount, amount);
}

void UserData::setActiveStage(int wonLevel)
{
    // With level 7 active, a win at 7 opens 8, while a replay of 5 changes nothing.
    if (wonLevel < m_nActiveStage)
        return;
    m_nActiveStage = wonLevel + 1;
    m_bIsActiveNewStage = true;
    reportActiveStage();
}

void UserData::setHeightStarCount(int level, int stars)
{
    keepBest(m_mapCurrentHeightStarCounts, level, stars);
}

int UserData::getHeightStarCount(int level) const
{
    return entryOrDefault(m_mapCurrentHeightStarCounts, level);
}

int UserData::getHeightScore(int level) const
{
    return entryOrDefault(m_mapCurrentHeightScores, level);
}

void UserData::setScoreAndStep(const std::string& levelFile, const ScoreAndStepInfo& result)
{
    m_mapCurrentScores[levelFile].push_front(result);
}

std::deque<ScoreAndStepInfo> UserData::getScoreAndStepInfos(const std::string& levelFile) const
{
    return entryOrDefault(m_mapCurrentScores, levelFile);
}

int UserData::gotoNextLevel()
{
    // At the highest unlocked level the selection stays put: 5 with 5 active gives 5.
    m_nCurrentSelectLevel = std::min(m_nCurrentSelectLevel + 1, m_nActiveStage);
    return m_nCurrentSelectLevel;
}

int UserData::getStartLevel() const
{
    if (m_nNowSelectScene < 2 || m_nNowSelectScene > CommonData::m_nMaxScene)
        return 1;
    // The last level of scene 1 is at index 0, so scene 3 starts one past the entry at index 1.
    return CommonData::m_nMaxLevels[m_nNowSelectScene - 2] + 1;
}

void UserData::setActiveLibraStage(int wonStage)
{
    if (wonStage < m_nActiveLibraStage)
        return;
    m_nActiveLibraStage = wonStage + 1;
    m_bIsActiveLibraNewStage = true;
}

void UserData::setHeightLibraStarCount(int stage, int stars)
{
    keepBest(m_mapCurrentHeightLibraStarCounts, stage, stars);
}

int UserData::getHeightLibraStarCount(int stage) const
{
    return entryOrDefault(m_mapCurrentHeightLibraStarCounts, stage);
}

const LibraGiftReward& UserData::getLibraGiftReward()
{
    // Once addLibraCanGetGiftLevel has moved the stage on, the mismatch makes the next call draw a
    // new box. Its coins are based on the main level before the active one.
    if (m_cLibraGiftReward.m_nLevel != m_nLibraCanGetGiftLevel) {
        m_cLibraGiftReward = LibraGiftReward::draw(m_nLibraCanGetGiftLevel, entryCostOfLevel(m_nActiveStage - 1));
        savaData();
    }
    return m_cLibraGiftReward;
}

void UserData::initSystemLanaguage()
{
    if (m_sSelectLanagerName.empty())
        m_sSelectLanagerName = languageOfDevice();
}

void UserData::setLastClumRewardDay()
{
    m_nLastClumRewardDay = TimeTools::getNowTime().day;
}

void UserData::resetHarvestTime()
{
    // The countdown is not saved but the timestamp is, so the two are set together.
    m_fHarvestRewardTime = CommonData::m_fHarvestCountDownTime;
    m_nLastHarvestTime = TimeTools::getTimestamp();
}

void UserData::lockPets(int id)
{
    // An existing entry keeps its new flag; only one created here starts as new.
    m_mapLockPets.try_emplace(id, PetInfo{.m_nId = id, .m_bIsNew = true}).first->second.m_bIsLock = true;
}

bool UserData::getIsLockPets(int id) const
{
    return entryOrDefault(m_mapLockPets, id).m_bIsLock;
}

void UserData::setIsNewLockPets(int id, bool isNew)
{
    // A pet without an entry gets one that is not owned.
    m_mapLockPets.try_emplace(id, PetInfo{.m_nId = id}).first->second.m_bIsNew = isNew;
}

bool UserData::getIsNewLockPets(int id) const
{
    return entryOrDefault(m_mapLockPets, id).m_bIsNew;
}
