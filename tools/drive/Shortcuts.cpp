/*
 * Edits the player's data directly, so that a level counts as reached without being played.
 */
#include "drive/Shortcuts.h"

#include "board/data/CommonData.h"
#include "progress/player/UserData.h"

#include <limits>

namespace drive {
namespace {

// Returns the first listed level above the stage, which is the nearest one only as long as the
// list ascends. Past them all it gives the largest int.
int nextUnlockAfter(int stage)
{
    for (const int level :
         {CommonData::m_nUnlockHarvestLevel, CommonData::m_nUnlockTaskLevel, CommonData::m_nUnlockFreeLevel,
          CommonData::m_nUnlockPetsLevel, CommonData::m_nUnlockSlotLevel, CommonData::m_nUnlockLibraLevel}) {
        if (level > stage)
            return level;
    }
    return std::numeric_limits<int>::max();
}

} // namespace

void advanceTo(UserData& player, int stage)
{
    // For stage 5 the active stage becomes 4 and the selected level 5.
    player.setActiveStage(stage - 1);
    player.setIsActiveNewStage(false);
    player.setCurrentSelectLevel(stage);
    player.setShowOpenButtonLevel(nextUnlockAfter(stage));
    // Raised one by one; a higher level is left alone.
    while (player.getLotteryLevel() < stage)
        player.addLotteryLevel();

    player.setIsFirstGoToGame(false);
    player.setIsFirstPromp(false);
    player.setIsFirstGiveCard(false);
    player.setIsFirstUseProps(false);
    player.setIsFirstInsterCard(false);
    player.setIsFirstPromptNewPorker(false);
    player.setIsPlayMultipeButtonAnimation(false);
    player.setIsShowContact(false);
}

} // namespace drive
