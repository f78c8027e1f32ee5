#pragma once

#include "board/data/CommonData.h"
#include "progress/player/PetInfo.h"

#include <deque>
#include <map>
#include <string>

namespace Json {
class Value;
}
class JsonFields;

/// The player's segment. Saves hold these numbers.
enum class UserType
{
    Unclassified = 0,
    Free = 1,
    Buyer = 2,
};

struct ScoreAndStepInfo
{
    int m_nScore = 0;
    int m_nStep = 0;
};

/// The fields of `UserData` that start afresh for each user, with the values of a new player. The names of the saved
/// ones are their keys in the save. Timestamps are milliseconds, countdowns seconds.
struct PlayerState
{
    /// Level-test results by level file, newest first.
    using Results = std::map<std::string, std::deque<ScoreAndStepInfo>>;

    static constexpr int MaxStars = 3;
    static constexpr double SecondsPerDay = 86400;

    Json::Value toJson() const;
    /// A value that is absent, of the wrong type or out of range leaves its field as it is.
    void readJson(const JsonFields& document);

    // Purse
    long long m_nCurrentCoin = CommonData::m_bIsDebug ? 999999 : 5000;
    long long m_nCurrentDiamond = CommonData::m_bIsDebug ? 9999 : 0;
    int m_nCurrentWildCount = 1;
    int m_nCurrentVolcanicCount = 1;
    int m_nFreeCount = 0;
    int m_nInsterWildCardCount = 3;
    int m_nInsterVolcanicCardCount = 3;
    int m_nInsterRemoveCardCount = 3;
    int m_nInsterWildColorCardCount = 3;

    // Main series
    int m_nActiveStage = CommonData::m_bIsDebug ? CommonData::m_nMaxLevels.back() : 1;
    int m_nCurrentSelectLevel = 1;
    int m_nNowSelectScene = 1;
    int m_nButtonOpenLevel = 0;
    int m_nLotteryLevel = CommonData::m_nAddLotteryLevel;
    std::map<int, int> m_mapCurrentHeightStarCounts;
    std::map<int, int> m_mapCurrentHeightScores;
    Results m_mapCurrentScores;

    // Balance series
    int m_nActiveLibraStage = 1;
    int m_nCurrentLibraStage = 1;
    bool m_bIsActiveLibraNewStage = false;
    int m_nLibraCanGetGiftLevel = CommonData::m_nLabraGetGiftStartLevel;
    std::map<int, int> m_mapCurrentHeightLibraStarCounts;

    // Tutorials and settings
    bool m_bIsFirstGoToGame = true;
    bool m_bIsFirstPromp = true;
    bool m_bIsFirstGiveCard = true;
    bool m_bIsFirstUseProps = true;
    bool m_bIsFirstInsterCard = true;
    bool m_bIsFirstPromptNewPorker = true;
    bool m_bIsPlayMultipeButtonAnimation = true;
    bool m_bIsShowContact = false;
    bool m_bIsPlayMusic = true;
    bool m_bIsPlaySound = true;
    std::string m_sSelectLanagerName;

    // Daily rewards and tasks
    int m_nLastClumRewardDay = 0;
    long long m_nLastHarvestTime = 0;
    int m_nShowRewardVedioCount = 0;
    int m_nTaskCount = 0;
    long long m_nLastUpTaskTime = 0;
    int m_nGeneralTaskIndex = 0;
    int m_nPlusTaskCount = 0;
    long long m_cLastCompletePlusTaskTime = 0;
    int m_nPlusTaskIndex = 0;

    // Avatar and segment
    std::map<int, PetInfo> m_mapLockPets = {{0, {.m_bIsLock = true}}};
    int m_nSelectPetHead = 0;
    int m_nShowShopCount = 0;
    UserType m_eUserType = UserType::Unclassified;

    // Kept on the device, beside the save
    long long m_nFristGameOpenTime = 0;
    long long m_nLastGameOpenTime = 0;
    int m_nActiveDayCount = 0;
    int m_nPlayRewardAdsCount = 0;
    int m_nLogHarvestCount = 0;
    int m_nLogUsePropCount = 0;
    bool m_bIsHavaLoginInFacebook = false;

    // Never saved. The countdowns are doubles because a float of this size cannot take off one frame exactly.
    bool m_bIsActiveNewStage = false;
    bool m_bIsWillGotoNextLevel = false;
    bool m_bIsWillRetryLevel = false;
    bool m_bIsCanClumRewardDay = false;
    bool m_bIsOpenGameDay = true;
    int m_nRetentionDayCount = 0;
    double m_fTimeToNight = SecondsPerDay;
    double m_fHarvestRewardTime = 0;
};
