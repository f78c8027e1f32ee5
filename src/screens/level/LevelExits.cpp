/*
 * Chooses the scene that follows a level. Boards and maps are opened through UINext, while a test
 * goes back to its level browser or straight into a new board.
 */
#include "screens/level/LevelExits.h"

#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/debug/HelloWorld.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"
#include "screens/map/UINext.h"

using tarv::UIManager;

bool isLevelTest()
{
    return CommonData::m_bIsDebug && CommonData::m_bIsBuildMap;
}

void goToBoard()
{
    UINext::open(NEXT_SCENE::Board, UserData::getInstance()->getNowSelectScene());
}

void goToMap()
{
    UINext::open(GamePlayData::getInstance()->getIsLibraMode() ? NEXT_SCENE::LibraMap : NEXT_SCENE::MainMap);
}

void leaveLevel()
{
    if (isLevelTest())
        HelloWorld::open();
    else
        goToMap();
}

void restartLevelTest()
{
    // Resets the level's data before the new board is created.
    GamePlayData::getInstance()->retry();
    UIManager::getInstance()->openScene(GameQuillacre::create());
}
