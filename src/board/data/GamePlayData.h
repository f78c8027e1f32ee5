#pragma once

#include "core/base/Singleton.h"

#include <string>

enum class GAME_MODE
{
    Normal = 0,
    Libra = 1, ///< The balance mode.
};

/// The level being played: which one it is, how it is going, and the prices and rewards that follow from its entry
/// cost.
class GamePlayData : public tarv::Singleton<GamePlayData>
{
public:
    // Starting and finishing a level
    void init(GAME_MODE mode, int stage);
    /// Starts a level by the name of its file, as the level browser does.
    void init(const std::string& path);
    /// Starts the selected level afresh. Stars, boosters and the bet stay.
    void retry();
    /// Turns a win into the player's progress, coins and diamonds. It does not save.
    void savaToUserData(bool won);
    /// The map moves on to the next level by itself.
    void gotoNextStage() {}

    GAME_MODE getGameMode() const { return m_eGameMode; }
    bool getIsLibraMode() const { return m_eGameMode == GAME_MODE::Libra; }
    void setGameModeDebug(GAME_MODE mode);
    int getCurrentStage() const { return m_nCurrentStage; }
    int getCurrentStageSceneID() const { return kSceneID; }
    const std::string& getSelectLevelName() const { return m_sSelectLevelName; }

    // The entry cost and the bet
    /// Of any level, at a single bet.
    int getStartNeedCoin(int level) const;
    /// Of the level being played, with the bet.
    int getStartNeedCoin() const { return m_nStartNeedCoin; }
    void setStartNeedCoin(int level);
    /// Starts the level afresh with that bet.
    void setBaseMultiple(float multiple);
    float getBaseMultiple() const { return m_fBaseMultiple; }

    // How the level is going
    void addCurrentScore(int points);
    void setCurrentScore(int score) { m_cTally.score = score; }
    int getCurrentScore() const { return m_cTally.score; }
    void setCurrentStarCount(int stars) { m_nStarCount = stars; }
    int getCurrentStarCount() const { return m_nStarCount; }
    void addCurrentStepCount(int steps) { m_cTally.steps += steps; }
    void setCurrentStepCount(int steps) { m_cTally.steps = steps; }
    int getCurrentStepCount() const { return m_cTally.steps; }
    void addClumCoinInLevel(int coins) { m_cTally.coins += coins; }
    int getClumCoinInLevel() const { return m_cTally.coins; }
    /// The coins of dollar reward cards, which are paid only with a win.
    void addRewardCardCoinCount(int coins) { m_cTally.rewardCardCoins += coins; }
    int getRewardCardCoinCount() const { return m_cTally.rewardCardCoins; }
    /// Whether the offer of cards for a video is still open.
    void setIsCanGiveWatchVedio(bool open) { m_cTally.isVideoOffered = open; }
    bool getIsCanGiveWatchVedio() const { return m_cTally.isVideoOffered; }
    void setIsUseVedioRevival(bool used) { m_cTally.isRevivalUsed = used; }
    bool getIsUseVedioRevival() const { return m_cTally.isRevivalUsed; }

    // Rewards
    /// The score, and the coins, of the card that makes a combo so long.
    int getScoreWithBatter(int length) const;
    int getStepCoin(int length) const;
    int getBonusCoin() const;
    int getBatterCompleteCoinReward() const { return getBonusCoin(); }
    /// The n-th card left in the stock at a win pays the first amount and n times the second.
    int getCoinGeneralCardWithWin() const;
    int getAddCoinGeneralCardWithWin() const;
    int getCoinWildCardWithWin() const { return 2 * getCoinGeneralCardWithWin(); }
    int getAddCoinWildCardWithWin() const { return getAddCoinGeneralCardWithWin(); }
    int getRewardCoinWithComplete() const;
    /// These two are known once `savaToUserData` has run.
    int getRewardCoinWithStar() const;
    int getWinRewardDollarCount() const { return m_cTally.diamonds; }

    // The prices of help. Each `add` is the rise after one purchase.
    int getBuyReverseCoins() const { return m_cUndoPrice.now; }
    void addBuyReverseCoins() { m_cUndoPrice.raise(); }
    int getBuyWildCardCoins() const { return m_cWildPrice.now; }
    void addBuyWildCardCoins() { m_cWildPrice.raise(); }
    int getBuyVolcanicCardCoins() const { return m_cVolcanicPrice.now; }
    void addBuyVolcanicCardCoins() { m_cVolcanicPrice.raise(); }
    int getBuyGiveCardCoins() const { return m_cGiveCardPrice.now; }
    void addBuyGiveCardCoins() { m_cGiveCardPrice.raise(); }

    // The boosters chosen before the level
    void setIsAddWildCardInInit(bool chosen) { m_cBoosters.wild = chosen; }
    bool getIsAddWildCardInInit() const { return m_cBoosters.wild; }
    void setIsAddVolcanicCardInInit(bool chosen) { m_cBoosters.volcanic = chosen; }
    bool getIsAddVolcanicCardInInit() const { return m_cBoosters.volcanic; }
    void setIsAddRemoveCardInInit(bool chosen) { m_cBoosters.remove = chosen; }
    bool getIsAddRemoveCardInInit() const { return m_cBoosters.remove; }
    void setIsAddWildColorCardInInit(bool chosen) { m_cBoosters.wildColor = chosen; }
    bool getIsAddWildColorCardInInit() const { return m_cBoosters.wildColor; }
    void resetInterCard() { m_cBoosters = {}; }

    // Notes for the map
    /// Whether a level was started since the map last looked.
    void setIsShowTask(bool show) { m_bIsShowTask = show; }
    bool getIsShowTask() const { return m_bIsShowTask; }
    /// A change of map page that is under way: -1 back, 1 on, 0 none.
    void setGotoOtherScene(int direction) { m_nGotoOtherScene = direction; }
    int getGotoOtherScene() const { return m_nGotoOtherScene; }

private:
    /// All levels share one best score, kept under this key.
    static constexpr int kSceneID = 0;

    struct Price
    {
        int now = 0;
        int rise = 0;

        void raise() { now += rise; }
    };

    struct Tally
    {
        int score = 0;
        int steps = 0;
        int coins = 0;
        int rewardCardCoins = 0;
        int newStars = 0;
        int diamonds = 0;
        bool isVideoOffered = false;
        bool isRevivalUsed = false;
    };

    struct Boosters
    {
        bool wild = false;
        bool volcanic = false;
        bool remove = false;
        bool wildColor = false;
    };

    float shareOfCost(float share) const { return static_cast<float>(m_nStartNeedCoin) * share; }
    void recordWin();
    void payWinCoins();
    void grantDiamonds();

    GAME_MODE m_eGameMode = GAME_MODE::Normal;
    int m_nCurrentStage = 1;
    std::string m_sSelectLevelName;
    int m_nStartNeedCoin = 0;
    float m_fBaseMultiple = 1;
    int m_nStarCount = 0;
    Tally m_cTally;
    Price m_cUndoPrice;
    Price m_cWildPrice;
    Price m_cVolcanicPrice;
    Price m_cGiveCardPrice;
    Boosters m_cBoosters;
    bool m_bIsShowTask = false;
    int m_nGotoOtherScene = 0;
};
