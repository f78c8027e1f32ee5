#include "board/GameQuillacre.h"

#include "framework/screen/UIManager.h"
#include "platform/analytics/Handler_Analytics.h"

void GameQuillacre::openSettings()
{}

void GameQuillacre::openShop()
{
    Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT::LackOfCoins);
}

void GameQuillacre::openWinDialog()
{
    tarv::UIManager::getInstance()->closeAllDialog();
}

void GameQuillacre::openLossDialog()
{}
