/*
 * Decides which of the bars' buttons carry a badge. Each method joins a level check with a
 * condition of its own, read afresh from the player's data or a manager, so nothing is cached and
 * any of them can be called again at any time after initBars.
 */
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/map/bars/MapScreen.h"

using namespace engine;

namespace {

// With 11 videos counted the badge is still shown; the twelfth clears it.
constexpr int kVideosWorthABadge = 12;

bool isUnlocked(int level)
{
    return CommonData::m_bIsDebug || UserData::getInstance()->getActiveStage() >= level;
}

bool hasEndedTask()
{
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot) {
        const TaskInfo* task = TaskManager::getInstance()->getTaskInfo(slot);
        // An empty slot is skipped, and any status but Running counts as ended.
        if (task && task->getTaskStaus() != TaskInfo::TaskStaus::Running)
            return true;
    }
    return false;
}

bool hasFullPetGroup()
{
    // Groups are numbered from 1 up to and including GroupCount, unlike the task slots, which
    // start at 0.
    for (int group = 1; group <= PetManager::GroupCount; ++group) {
        if (PetManager::getInstance()->isGroupFull(group))
            return true;
    }
    return false;
}

} // namespace

void MapScreen::upBadges()
{
    upTaskButton();
    upFreeButton();
    upPetButton();
    // MapScreen::enterStage ties no message to this one, as it does to the three above.
    upSlotMachineButton();
}

void MapScreen::upTaskButton()
{
    showBadge(m_pButtonTask, isUnlocked(CommonData::m_nUnlockTaskLevel) && hasEndedTask());
}

void MapScreen::upFreeButton()
{
    const bool hasVideosLeft = UserData::getInstance()->getShowRewardVedioCount() < kVideosWorthABadge;
    showBadge(m_pButtonFree, isUnlocked(CommonData::m_nUnlockFreeLevel) && hasVideosLeft);
}

void MapScreen::upPetButton()
{
    showBadge(m_pButtonPets, isUnlocked(CommonData::m_nUnlockPetsLevel) && hasFullPetGroup());
}

void MapScreen::upSlotMachineButton()
{
    // A balance equal to the price is enough.
    const bool canSpin = UserData::getInstance()->getCurrentDiamond() >= CommonData::m_nUseSlotBaseCount;
    showBadge(m_pButtonSlot, isUnlocked(CommonData::m_nUnlockSlotLevel) && canSpin);
}

void MapScreen::showBadge(Button* button, bool isShown)
{
    // A button without such a widget is left as it is.
    if (Widget* badge = findWidget(button, "Image_remind"))
        badge->setVisible(isShown);
}
