#include "screens/level/LevelExits.h"

#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"

using tarv::UIManager;

bool isLevelTest()
{
    return CommonData::m_bIsDebug && CommonData::m_bIsBuildMap;
}

void goToBoard() {}

void goToMap() {}

void leaveLevel()
{
    goToMap();
}

void restartLevelTest()
{
    GamePlayData::getInstance()->retry();
    UIManager::getInstance()->openScene(GameQuillacre::create());
}
