/*
 * Keeps the accounts of one level, from its entry cost to the payout. Both forms of init choose
 * the mode and the level file and end in retry, which works out the entry cost with the bet,
 * clears the tally and resets the prices of help. During play the tally grows, and shares of the
 * entry cost give the rewards. On a win savaToUserData stores the progress first, because the
 * coins depend on the new stars counted there.
 */
#include "board/data/GamePlayData.h"

#include "board/data/CommonData.h"
#include "board/data/EntryCost.h"
#include "core/math/MathTools.h"
#include "core/text/StringTools.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Shares of the entry cost. The products are single precision on purpose: 1500 * 0.002f rounds up to 4.
constexpr float kUndoShare = 0.25f;
constexpr float kBonusShare = 0.1f;
constexpr float kStockCardShare = 0.01f;
constexpr float kStockCardRiseShare = 0.002f;
constexpr float kStepCoinShare = 0.002f;
constexpr float kCompleteShare = 0.7f;
constexpr float kNewStarShare = 0.25f;

// Wild and volcanic cards cost 450, then 550, then 650, whatever the entry cost or the bet.
constexpr int kPropPrice = 450;
constexpr int kPropPriceRise = 100;
constexpr int kFirstCardScore = 100;
constexpr int kComboScoreRise = 50;
/// The combo length up to which the coins of a card rise steeply.
constexpr int kSteepComboLength = 5;
constexpr int kMaxDiamonds = 10;

int roundUp(float value)
{
    return static_cast<int>(std::ceil(value));
}

// Three digits are a minimum: 7 gives level007.tmx and 1000 gives level1000.tmx.
std::string levelFileName(int level)
{
    return tarv::StringTools::format("level%03d.tmx", level);
}

} // namespace

void GamePlayData::init(GAME_MODE mode, int stage)
{
    m_eGameMode = mode;
    // The stage goes into UserData before retry runs, because retry reads the current stage back
    // from there.
    if (mode == GAME_MODE::Normal) {
        UserData::getInstance()->setCurrentSelectLevel(stage);
        m_sSelectLevelName = levelFileName(stage);
    } else if (mode == GAME_MODE::Libra) {
        UserData::getInstance()->setCurrentLibraStage(stage);
        // Balance stages borrow the normal level files from an offset on; stages past the last
        // file all play that last one.
        m_sSelectLevelName =
            levelFileName(std::min(stage + CommonData::m_nLabraStartLevel, CommonData::m_nMaxLevels.back()));
    }
    retry();
}

// Only the file name changes here. The stage, and with it the entry cost, still comes from what
// the player had selected.
void GamePlayData::init(const std::string& path)
{
    m_eGameMode = CommonData::m_bIsDebug && CommonData::m_bIsDestGameModeLibra ? GAME_MODE::Libra : GAME_MODE::Normal;
    m_sSelectLevelName = path;
    retry();
}

void GamePlayData::retry()
{
    const auto& player = *UserData::getInstance();
    const bool isNormal = m_eGameMode == GAME_MODE::Normal;
    m_nCurrentStage = isNormal ? player.getCurrentSelectLevel() : player.getCurrentLibraStage();
    // A balance stage is priced by the player's progress on the normal levels, not by its own
    // number.
    setStartNeedCoin(isNormal ? m_nCurrentStage : player.getActiveStage() - 1);

    // Not every level draws a pet, and one that draws none must not inherit one.
    PetManager::getInstance()->releasePet();
    // Members not named here fall back to zero or false, so newStars is 0 until a win has been
    // recorded.
    m_cTally = {.isVideoOffered = true};
    const int undoPrice = roundUp(shareOfCost(kUndoShare));
    // The rise equals the first price. At an entry cost of 500 an undo costs 125, then 250, then
    // 375, while extra cards cost 1000, then 1500.
    m_cUndoPrice = {undoPrice, undoPrice};
    m_cWildPrice = m_cVolcanicPrice = {kPropPrice, kPropPriceRise};
    m_cGiveCardPrice = {2 * m_nStartNeedCoin, m_nStartNeedCoin};
}

void GamePlayData::setGameModeDebug(GAME_MODE mode)
{
    if (CommonData::m_bIsDebug)
        m_eGameMode = mode;
}

int GamePlayData::getStartNeedCoin(int level) const
{
    return entryCostOfLevel(level);
}

void GamePlayData::setStartNeedCoin(int level)
{
    m_nStartNeedCoin = static_cast<int>(static_cast<float>(getStartNeedCoin(level)) * m_fBaseMultiple);
}

void GamePlayData::setBaseMultiple(float multiple)
{
    // The bet must be set before retry, which prices the level with it. The tally is lost, so this
    // belongs before play.
    m_fBaseMultiple = multiple;
    retry();
}

void GamePlayData::addCurrentScore(int points)
{
    m_cTally.score += points;
    auto& player = *UserData::getInstance();
    // The best score is written as soon as it is reached, not at the win, so a lost level can
    // raise it too.
    if (!getIsLibraMode() && player.getHeightScore(kSceneID) <= m_cTally.score)
        player.setHeightScore(kSceneID, m_cTally.score);
}

int GamePlayData::getScoreWithBatter(int length) const
{
    return kFirstCardScore + kComboScoreRise * (length - 1);
}

int GamePlayData::getStepCoin(int length) const
{
    // The bet is divided out here and multiplied back at the end, so that it scales the whole
    // curve without bending it. An entry cost of 2500 at a single bet gives base 5 and slowing -1:
    // combos of 1 to 5 pay 10, 14, 17, 19 and 20, and each further card adds 1. For a base below 5
    // the integer division makes slowing 0, and the coins stay level after the fifth card.
    const int base = roundUp(static_cast<float>(m_nStartNeedCoin) / m_fBaseMultiple * kStepCoinShare);
    const int slowing = (1 - base) / 4;
    const int steep = std::min(length, kSteepComboLength);
    const int gain = base * steep + slowing * steep * (steep - 1) / 2 - slowing * (length - steep);
    return static_cast<int>(static_cast<float>(base + gain) * m_fBaseMultiple);
}

int GamePlayData::getBonusCoin() const
{
    return roundUp(shareOfCost(kBonusShare));
}

int GamePlayData::getCoinGeneralCardWithWin() const
{
    return roundUp(shareOfCost(kStockCardShare));
}

int GamePlayData::getAddCoinGeneralCardWithWin() const
{
    return roundUp(shareOfCost(kStockCardRiseShare));
}

int GamePlayData::getRewardCoinWithComplete() const
{
    return static_cast<int>(shareOfCost(kCompleteShare));
}

int GamePlayData::getRewardCoinWithStar() const
{
    // A replay with fewer stars than the best makes newStars negative; the floor of 0 keeps it
    // from costing coins. Two new stars at an entry cost of 1000 pay 500.
    return static_cast<int>(shareOfCost(static_cast<float>(std::max(m_cTally.newStars, 0)) * kNewStarShare));
}

void GamePlayData::savaToUserData(bool won)
{
    // A loss changes nothing. Each call with a win pays again, so it has to be made once for a
    // win.
    if (!won)
        return;
    recordWin();
    payWinCoins();
    grantDiamonds();
}

void GamePlayData::recordWin()
{
    auto& player = *UserData::getInstance();
    // A win counts for one star even when none was collected.
    const int stars = std::max(m_nStarCount, 1);
    if (getIsLibraMode()) {
        player.setActiveLibraStage(m_nCurrentStage);
        m_cTally.newStars = stars - player.getHeightLibraStarCount(m_nCurrentStage);
        player.setHeightLibraStarCount(m_nCurrentStage, stars);
        return;
    }
    player.setActiveStage(m_nCurrentStage);
    // The old best must be read before it is overwritten below, or the difference would be lost: 3
    // stars over a best of 1 count as 2 new ones.
    m_cTally.newStars = stars - player.getHeightStarCount(m_nCurrentStage);
    player.setHeightStarCount(m_nCurrentStage, stars);
    if (CommonData::m_bIsDebug)
        player.setScoreAndStep(m_sSelectLevelName, {m_cTally.score, m_cTally.steps});
}

void GamePlayData::payWinCoins()
{
    const int coins = getRewardCoinWithComplete() + getRewardCoinWithStar() + getRewardCardCoinCount();
    UserData::getInstance()->addCurrentCoin(coins);
    Handler_Analytics::getCoinsBonus(coins, ANALYTICS_BONUS_ID::Level);
    if (!getIsLibraMode())
        TaskManager::getInstance()->clumCoin(coins);
}

void GamePlayData::grantDiamonds()
{
    auto& player = *UserData::getInstance();
    if (!(getIsLibraMode() ? player.getIsActiveLibraNewStage() : player.getIsActiveNewStage()))
        return;
    const float multiple = getIsLibraMode() ? 1 : m_fBaseMultiple;
    // The product is cut to a whole number: a draw of 7 at a bet of 1.5 gives 10.
    m_cTally.diamonds = static_cast<int>(static_cast<float>(tarv::MathTools::randIntNum(1, kMaxDiamonds)) * multiple);
    player.addCurrentDiamond(m_cTally.diamonds);
    // The main map clears its own flag when it has shown the new level.
    if (getIsLibraMode())
        player.setIsActiveLibraNewStage(false);
}
