/*
 * Loads the input as a saved game, plays on from it, saves, and checks that coins and stage
 * survive a reload. Everything works on the one shared UserData, which lives on from input to
 * input. The order in loadSave matters: the text must be in the store before reload reads it, and
 * the game must be saved before the second reload.
 */
#include "core/text/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "fuzz/Rig.h"
#include "fuzz/Target.h"
#include "platform/account/CommonInfo.h"
#include "progress/clock/RealTimeManager.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

namespace fuzz {
namespace {

/// One more of everything that is counted, as a day of play would bring.
void playOn(UserData& player)
{
    player.addCurrentCoin(1000);
    player.addCurrentDiamond(1);
    // These methods share one signature, so a list of member pointers can call each with 1.
    for (const auto add :
         {&UserData::addWildCount, &UserData::addVolcanicCount, &UserData::addLifeCount,
          &UserData::addInsterWildCardCount, &UserData::addInsterVolcanicCardCount, &UserData::addInsterRemoveCardCount,
          &UserData::addInsterWildColorCardCount, &UserData::addTaskCount, &UserData::addPlusTaskCount})
        (player.*add)(1);
    player.setActiveStage(player.gotoNextLevel());
    player.getStartLevel();
    player.addLotteryLevel();
    player.setActiveLibraStage(player.getCurrentLibraStage());
    player.getLibraGiftReward();
    player.addLibraCanGetGiftLevel();
    player.addShowRewardVedioCount();
    player.addShowShopCount();

    PetManager::getInstance()->getRandomPetType(true);
    PetManager::getInstance()->petCollected();
    TaskManager::getInstance()->clumCoin(1000);
    TaskManager::getInstance()->useCoin(-1000);
    TaskManager::getInstance()->completeLevel(1);
    RealTimeManager::getInstance()->updata(60);
    TaskManager::getInstance()->creatTask(TaskManager::GeneralSlot, 0);
}

void reload(UserData& player)
{
    // Resets the record first, so that a field absent from the save does not keep its value from
    // before.
    player.initUserdataInfo();
    player.loadData();
}

void loadSave(Rig& /*rig*/, const std::string& input)
{
    // A text that is no JSON is only set aside, and would pile up in the store.
    UserData& player = *UserData::getInstance();
    // Gets every input, even one that is no JSON, as it stands before the check.
    player.setNetData(input);
    if (!tarv::parseJsonObject(input))
        return;

    engine::KeyValueStore::shared().setString(tarv::CommonInfo::m_sDefaultUserID, input);
    reload(player);
    playOn(player);
    player.savaData(200);

    const auto progress = [&] { return std::pair(player.getCurrentCoin(), player.getActiveStage()); };
    // Taken after the save, so that a change made while saving is part of what must come back.
    const auto saved = progress();
    reload(player);
    // Only the coins and the active stage are compared; a loss in other fields goes unnoticed
    // here.
    if (progress() != saved)
        throw drive::Failure("What was saved did not come back");
}

const Target save("save", loadSave);

} // namespace
} // namespace fuzz
