#pragma once

#include "core/base/Singleton.h"
#include "core/time/MyTime.h"
#include "progress/player/LibraGiftReward.h"
#include "progress/player/PlayerState.h"
#include "progress/save/SavaDataListener.h"

namespace tarv {
class NetRespond;
}

/// Everything the player keeps. Nothing is saved by itself: call `savaData` after a change that must survive.
class UserData : public tarv::Singleton<UserData>, public tarv::SavaDataListener, private PlayerState
{
public:
    using PlayerState::MaxStars;

    /// Posted when the current user's picture has been downloaded, or has failed to be.
    static constexpr const char* MessageHeadDownloaded = "DOWNLOAD_HEAD_OVER";

    /// Back to a new player, tasks, pets and sound volumes included. Call it before loading another user's save.
    void initUserdataInfo();

    // The save document

    std::string getJsonData() override;
    /// Applies a document and rolls the day over. False when it is empty or broken; a broken one changes nothing, so
    /// that the copy applied in its place still sees the day's first start.
    bool setDataWithJson(const std::string& text) override;

    // Purse. These five stop at 0.

    void addCurrentCoin(int amount);
    long long getCurrentCoin() const { return m_nCurrentCoin; }
    void addCurrentDiamond(int amount);
    long long getCurrentDiamond() const { return m_nCurrentDiamond; }
    void addWildCount(int amount);
    int getWildCount() const { return m_nCurrentWildCount; }
    void addVolcanicCount(int amount);
    int getVolcanicCount() const { return m_nCurrentVolcanicCount; }
    void addLifeCount(int amount);
    int getLifeCount() const { return m_nFreeCount; }

    // Cards to put into a level's deal

    void addInsterWildCardCount(int amount) { m_nInsterWildCardCount += amount; }
    int getInsterWildCardCount() const { return m_nInsterWildCardCount; }
    void addInsterVolcanicCardCount(int amount) { m_nInsterVolcanicCardCount += amount; }
    int getInsterVolcanicCardCount() const { return m_nInsterVolcanicCardCount; }
    void addInsterRemoveCardCount(int amount) { m_nInsterRemoveCardCount += amount; }
    int getInsterRemoveCardCount() const { return m_nInsterRemoveCardCount; }
    void addInsterWildColorCardCount(int amount) { m_nInsterWildColorCardCount += amount; }
    int getInsterWildColorCardCount() const { return m_nInsterWildColorCardCount; }

    // Main series

    /// Unlocks the level after the one that was won, unless that was a replay.
    void setActiveStage(int wonLevel);
    /// The highest unlocked level; one past the last when all are won.
    int getActiveStage() const { return m_nActiveStage; }
    void setIsActiveNewStage(bool isNew) { m_bIsActiveNewStage = isNew; }
    bool getIsActiveNewStage() const { return m_bIsActiveNewStage; }
    /// Keeps the best.
    void setHeightStarCount(int level, int stars);
    int getHeightStarCount(int level) const;
    void setHeightScore(int level, int score) { m_mapCurrentHeightScores[level] = score; }
    int getHeightScore(int level) const;
    void setScoreAndStep(const std::string& levelFile, const ScoreAndStepInfo& result);
    /// Newest first.
    std::deque<ScoreAndStepInfo> getScoreAndStepInfos(const std::string& levelFile) const;

    // The map

    void setCurrentSelectLevel(int level) { m_nCurrentSelectLevel = level; }
    int getCurrentSelectLevel() const { return m_nCurrentSelectLevel; }
    /// Selects the following level if it is unlocked, and returns the selection.
    int gotoNextLevel();
    void setNowSelectScene(int scene) { m_nNowSelectScene = scene; }
    int getNowSelectScene() const { return m_nNowSelectScene; }
    /// The first level of the selected scene.
    int getStartLevel() const;
    void setIsWillGotoNextLevel(bool will) { m_bIsWillGotoNextLevel = will; }
    bool getIsWillGotoNextLevel() const { return m_bIsWillGotoNextLevel; }
    void setIsWillRetryLevel(bool will) { m_bIsWillRetryLevel = will; }
    bool getIsWillRetryLevel() const { return m_bIsWillRetryLevel; }
    /// The level whose newly opened map button was last shown.
    void setShowOpenButtonLevel(int level) { m_nButtonOpenLevel = level; }
    int getShowOpenButtonLevel() const { return m_nButtonOpenLevel; }
    bool getIsShowOpenButtonLevel(int level) const { return level >= m_nButtonOpenLevel; }
    /// The level of the next gift box.
    int getLotteryLevel() const { return m_nLotteryLevel; }
    void addLotteryLevel() { m_nLotteryLevel += CommonData::m_nAddLotteryLevel; }

    // Balance series

    void setActiveLibraStage(int wonStage);
    int getActiveLibraStage() const { return m_nActiveLibraStage; }
    void setIsActiveLibraNewStage(bool isNew) { m_bIsActiveLibraNewStage = isNew; }
    bool getIsActiveLibraNewStage() const { return m_bIsActiveLibraNewStage; }
    void setCurrentLibraStage(int stage) { m_nCurrentLibraStage = stage; }
    int getCurrentLibraStage() const { return m_nCurrentLibraStage; }
    /// Keeps the best.
    void setHeightLibraStarCount(int stage, int stars);
    int getHeightLibraStarCount(int stage) const;
    int getLibraCanGetGiftLevel() const { return m_nLibraCanGetGiftLevel; }
    void addLibraCanGetGiftLevel() { m_nLibraCanGetGiftLevel += CommonData::m_nLabraGetGiftAddLevel; }
    /// The next gift box. It is drawn once and saved, so that a restart does not draw again.
    const LibraGiftReward& getLibraGiftReward();

    // Tutorials and prompts that are still to be shown

    void setIsFirstGoToGame(bool due) { m_bIsFirstGoToGame = due; }
    bool getIsFirstGotoGame() const { return m_bIsFirstGoToGame; }
    void setIsFirstPromp(bool due) { m_bIsFirstPromp = due; }
    bool getIsFirstPromp() const { return m_bIsFirstPromp; }
    void setIsFirstGiveCard(bool due) { m_bIsFirstGiveCard = due; }
    bool getIsFirstGiveCard() const { return m_bIsFirstGiveCard; }
    void setIsFirstUseProps(bool due) { m_bIsFirstUseProps = due; }
    bool getIsFirstUseProps() const { return m_bIsFirstUseProps; }
    void setIsFirstInsterCard(bool due) { m_bIsFirstInsterCard = due; }
    bool getIsFirstInsterCard() const { return m_bIsFirstInsterCard; }
    void setIsFirstPromptNewPorker(bool due) { m_bIsFirstPromptNewPorker = due; }
    bool getIsFirstPromptNewPorker() const { return m_bIsFirstPromptNewPorker; }
    void setIsPlayMultipeButtonAnimation(bool due) { m_bIsPlayMultipeButtonAnimation = due; }
    bool getIsPlayMultipeButtonAnimation() const { return m_bIsPlayMultipeButtonAnimation; }
    void setIsShowContact(bool due) { m_bIsShowContact = due; }
    bool getIsShowContact() const { return m_bIsShowContact; }

    // Settings. The sound switches only take effect at the next load.

    void setIsPlayMusic(bool on) { m_bIsPlayMusic = on; }
    void setIsPlaySound(bool on) { m_bIsPlaySound = on; }
    void setSelectLanagerName(const std::string& language) { m_sSelectLanagerName = language; }
    const std::string& getSelectLanagerName() const { return m_sSelectLanagerName; }
    /// Unless a language is chosen, chooses the device's, or else English.
    void initSystemLanaguage();

    // The day

    /// Records today, as a day of the month.
    void setLastClumRewardDay();
    int getLastClumRewardDay() const { return m_nLastClumRewardDay; }
    void setIsCanClumRewardDay(bool can) { m_bIsCanClumRewardDay = can; }
    bool getIsCanClumRewardDay() const { return m_bIsCanClumRewardDay; }
    /// Whether the map has yet to offer the daily reward in this run.
    void setIsOpenGameDay(bool due) { m_bIsOpenGameDay = due; }
    bool getIsOpenGameDay() const { return m_bIsOpenGameDay; }
    void setTimeToNight(double seconds) { m_fTimeToNight = seconds; }
    double getTimeToNight() const { return m_fTimeToNight; }
    void addShowRewardVedioCount() { ++m_nShowRewardVedioCount; }
    int getShowRewardVedioCount() const { return m_nShowRewardVedioCount; }

    // The harvest

    void setLastHarvestTime(long long timestamp) { m_nLastHarvestTime = timestamp; }
    long long getLastHarvestTime() const { return m_nLastHarvestTime; }
    void setHarvestRewardTime(double seconds) { m_fHarvestRewardTime = seconds > 0 ? seconds : 0; }
    double getHarvestRewardTime() const { return m_fHarvestRewardTime; }
    bool getIsCanHarvestReward() const { return m_fHarvestRewardTime <= 0; }
    /// Starts the wait for the next harvest.
    void resetHarvestTime();

    // Tasks handed out today

    void addTaskCount(int amount) { m_nTaskCount += amount; }
    int getTaskCount() const { return m_nTaskCount; }
    void addPlusTaskCount(int amount) { m_nPlusTaskCount += amount; }
    int getPlusTaskCount() const { return m_nPlusTaskCount; }
    void addGeneralTaskIndex() { ++m_nGeneralTaskIndex; }
    int getGeneralTaskIndex() const { return m_nGeneralTaskIndex; }
    void addPlusTaskIndex() { ++m_nPlusTaskIndex; }
    int getPlusTaskIndex() const { return m_nPlusTaskIndex; }

    // The avatar

    /// Makes the pet owned, and new if this is the first that is heard of it.
    void lockPets(int id);
    bool getIsLockPets(int id) const;
    void setIsNewLockPets(int id, bool isNew);
    bool getIsNewLockPets(int id) const;
    /// 0 is the player's own picture.
    void setSelectPetHead(int id) { m_nSelectPetHead = id; }
    int getSelectPetHead() const { return m_nSelectPetHead; }
    /// The file of the signed-in user's picture; empty when there is none.
    std::string getUserHead() const;
    void loadUserHead(const std::string& url);
    void loadUserHeadCallback(tarv::NetRespond* answer);

    // Analytics

    void addShowShopCount();
    int getShowShopCount() const { return m_nShowShopCount; }
    void setPayUserType();
    UserType getUserType() const { return m_eUserType; }
    int getActiveDayCount() const { return m_nActiveDayCount; }
    int getRetentionDayCount() const { return m_nRetentionDayCount; }
    /// Whether this is the day's first start.
    bool getIsSendAnalytics() const { return m_bIsFirstStartOfDay; }
    void addPlayRewardAdsCount();
    int getPlayRewardAdsCount() const { return m_nPlayRewardAdsCount; }
    void logHarvestCount();
    void logUsePropsCount();
    void setLogLoginFacebook();

protected:
    /// Documents that differ only in the time of their save hold the same record.
    bool isSameDocument(const std::string& saved, const std::string& now) const override;

private:
    void loadDeviceValues(long long now);
    void storeDeviceValues() const;
    void reportActiveStage() const;
    void applySoundSwitches() const;
    void applyDocument(const JsonFields& document, long long now);
    void startDay(long long now);
    void loadTasks(const JsonFields& storedTasks, long long now);
    void restoreTask(int slot, const std::string& text, long long now);
    void restartGeneralTasks(long long now);
    void renewExtraTask(long long now);

    LibraGiftReward m_cLibraGiftReward;
    /// When the loaded document was saved.
    tarv::MyTime m_cLastLoginTime;
    bool m_bIsFirstStartOfDay = false;
};
