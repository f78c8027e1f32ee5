/*
 * Handles the help a player can call on during a level: undo, extra stock cards, wild cards and
 * volcanic cards. Apart from the video button, the handlers first ask getIsHelpOffered, then use
 * up a free first turn where there is one, take the payment, or open the shop and stop. Payment
 * comes before the help is given. The video route has two halves: one button shows the ad, and
 * watchAdsVedioComplete hands out the cards.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "framework/screen/UIManager.h"
#include "platform/ads/Handler_Advertise.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

namespace {

constexpr int kBoughtCards = 5;
constexpr int kVideoCards = 3;

void reportUse(ANALYTICS_TOOL tool, int price)
{
    UserData::getInstance()->logUsePropsCount();
    Handler_Analytics::useATool(tool, price);
}

/// False, with nothing taken, if the player cannot afford it.
bool payFor(ANALYTICS_TOOL tool, int price)
{
    auto& player = *UserData::getInstance();
    // A balance equal to the price is enough: 500 coins pay a price of 500 and leave 0.
    if (player.getCurrentCoin() < price)
        return false;
    reportUse(tool, price);
    player.addCurrentCoin(-price);
    TaskManager::getInstance()->useCoin(price);
    player.savaData();
    return true;
}

} // namespace

bool GameQuillacre::getIsHelpOffered() const
{
    // Holds off help before the board is set up, after the level has ended and while a dialog is
    // open.
    return m_bIsInit && !m_bIsGameOver && getIsCanPlay() && !tarv::UIManager::getInstance()->getIsShowDialog();
}

void GameQuillacre::reverseBtnCallBack(Node* /*sender*/)
{
    // What a move has yet to show would otherwise happen to the restored board.
    if (!getIsHelpOffered() || !getIsAtRest() || !m_pGamePlay->getIsRerveeBtnShow())
        return;

    auto& level = *GamePlayData::getInstance();
    // The first undo is free; payFor is not reached in that case, so no coins are taken.
    if (m_bIsFirstPromp) {
        removeFirstPromp();
    } else if (payFor(ANALYTICS_TOOL::Undo, level.getBuyReverseCoins())) {
        // Comes after payFor, so this undo is charged at the price read beforehand, and the
        // display is refreshed last.
        level.addBuyReverseCoins();
        m_pGamePlay->upCoinsPlayAnimation();
        m_pGamePlay->upReverseCoins();
    } else {
        openShop();
        return;
    }
    // Reached only by a free or paid undo. The arrows are updated afterwards, to suit the restored
    // board.
    m_cRecordManager.reverse();
    upTutorialArrows();
}

void GameQuillacre::giveCardUseCoin(Node* /*sender*/)
{
    if (!getIsHelpOffered())
        return;

    playEffect(Sound::BuyCards);
    auto& level = *GamePlayData::getInstance();
    if (m_bIsFirstGiveCard) {
        removeFirstUseGiveCard();
    } else if (payFor(ANALYTICS_TOOL::AddFiveCards, level.getBuyGiveCardCoins())) {
        level.addBuyGiveCardCoins();
        m_pGamePlay->upCoinsPlayAnimation();
        m_pGamePlay->upGiveCardCoins();
    } else {
        openShop();
        return;
    }
    // The free first use gives as many cards as a paid one.
    playGiveCardUseCoin(kBoughtCards);
}

void GameQuillacre::giveCardWatchADSVedio(Node* /*sender*/)
{
    Handler_Advertise::ZEMB_showRewardVideoAds();
}

void GameQuillacre::watchAdsVedioComplete(const void* outcome)
{
    // An ad that was not watched gives no cards and leaves the offer as it was.
    if (!Handler_Advertise::getIsWatched(outcome))
        return;
    playGiveCardUseCoin(kVideoCards);
    GamePlayData::getInstance()->setIsCanGiveWatchVedio(false);
    UserData::getInstance()->addPlayRewardAdsCount();
}

void GameQuillacre::giveWildCardUseCoin(Node* sender)
{
    if (!getIsHelpOffered())
        return;
    auto& player = *UserData::getInstance();
    if (player.getWildCount() < 1) {
        openShop();
        return;
    }
    // Reported with price 0, because the card comes from the player's own supply and costs no
    // coins here.
    reportUse(ANALYTICS_TOOL::WildCard, 0);
    player.addWildCount(-1);
    m_pGamePlay->upWildCardCoins();
    player.savaData();
    createWildCard(sender);
    // With the history dropped, an undo cannot reach back past the arrival of the new card.
    forgetMoves();
}

void GameQuillacre::giveVolcanicCardUseCoin(Node* sender)
{
    if (!getIsHelpOffered())
        return;
    // The free first use leaves the player's supply untouched.
    if (m_bIsFirstUseProps) {
        removeFirstUsePropt();
        playEffect(Sound::PropUsed);
        createVolcanicCard(sender);
        return;
    }
    auto& player = *UserData::getInstance();
    if (player.getVolcanicCount() < 1) {
        openShop();
        return;
    }
    reportUse(ANALYTICS_TOOL::VolcanicCard, 0);
    player.addVolcanicCount(-1);
    m_pGamePlay->upVolcanicCardCoins();
    player.savaData();
    createVolcanicCard(sender);
    forgetMoves();
}

// Clears the history and hides the undo button together, so the button does not offer an undo with
// nothing behind it.
void GameQuillacre::forgetMoves()
{
    m_cRecordManager.clear();
    showResverButton(false);
}
