/*
 * Sets up the shared ready dialog for Libra mode, with the star count kept for that mode.
 */
#include "screens/level/UIGameLibraReady.h"

#include "board/data/GamePlayData.h"
#include "progress/player/UserData.h"

bool UIGameLibraReady::init(int stage)
{
    return ReadyDialog::init(CommonData::m_sUIGameLibraReadyName, GAME_MODE::Libra, stage,
                             UserData::getInstance()->getHeightLibraStarCount(stage));
}
