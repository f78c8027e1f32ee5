/*
 * Opens the dialogs that the board brings up, over the animation root of the gameplay screen. A
 * level test gets the debug screen in place of the settings.
 */
#include "board/GameQuillacre.h"
#include "board/debug/HelloWorld.h"
#include "framework/screen/UIManager.h"
#include "platform/analytics/Handler_Analytics.h"
#include "screens/level/LevelExits.h"
#include "screens/level/UIGameEnd.h"
#include "screens/level/UIGamePlay.h"
#include "screens/level/UIGameWin.h"
#include "screens/map/settings/UIGameSetting2.h"
#include "screens/rewards/store/UIShop.h"

void GameQuillacre::openSettings()
{
    if (isLevelTest())
        HelloWorld::open();
    else
        openDialog(UIGameSetting2::create(), m_pGamePlay->getAnimationRoot());
}

void GameQuillacre::openShop()
{
    // Also logged when the player has run out of wild or volcanic cards, since those buttons lead
    // here too.
    Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::LackOfCoins);
    openDialog(UIShop::create(), m_pGamePlay->getAnimationRoot());
}

void GameQuillacre::openWinDialog()
{
    // Closes whatever was opened during the payout, so that the win dialog stands alone.
    tarv::UIManager::getInstance()->closeAllDialog();
    openDialog(UIGameWin::create(), m_pGamePlay->getAnimationRoot());
}

void GameQuillacre::openLossDialog()
{
    openDialog(UIGameEnd::create(), m_pGamePlay->getAnimationRoot());
}
