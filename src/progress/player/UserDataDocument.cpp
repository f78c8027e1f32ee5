/*
 * Turns the player's state into one JSON text and back. Writing gathers the state's own members,
 * the save time, the tasks, the pets and the gift reward. Reading loads the device values first,
 * lays the document over the state and then works out what depends on the current day. Text that
 * is neither empty nor a JSON object is refused before any of this starts.
 */
#include "core/text/JsonText.h"
#include "core/time/TimeTools.h"
#include "framework/sound/MusicManager.h"
#include "platform/account/CommonInfo.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "progress/save/JsonFields.h"
#include "progress/tasks/TaskManager.h"

using namespace tarv;

namespace {

constexpr const char* kSaveTimeKey = "m_cLastLoginTime";
constexpr const char* kTasksKey = "m_pTaskInfos";
constexpr const char* kPetCollectionKey = "PetManager";
constexpr const char* kGiftKey = "m_cLibraGiftReward";

// Each task is stored as text under its slot number, the key by which loadTasks looks it up. Empty
// slots are left out.
Json::Value writeTasks()
{
    Json::Value tasks(Json::objectValue);
    for (int slot = 0; slot < TaskManager::SlotCount; ++slot)
        if (const TaskInfo* task = TaskManager::getInstance()->getTaskInfo(slot))
            tasks[std::to_string(slot)] = task->toJsonString();
    return tasks;
}

void readPetCollection(const JsonFields& document)
{
    // Without a stored collection, only the guest falls back to the old data.
    if (std::string text; document.text(kPetCollectionKey, text))
        PetManager::getInstance()->initWithJson(text);
    else if (CommonInfo::m_sUserId == CommonInfo::m_sDefaultUserID)
        PetManager::getInstance()->initOldData();
}

void restartTutorials(PlayerState& state)
{
    state.m_bIsFirstGoToGame = true;
    state.m_bIsFirstPromp = true;
    state.m_bIsFirstGiveCard = true;
    state.m_bIsFirstUseProps = true;
    state.m_bIsFirstInsterCard = true;
}

} // namespace

std::string UserData::getJsonData()
{
    // Asking for the text also stores the device values, even when the caller only wants to
    // compare.
    storeDeviceValues();

    Json::Value document = toJson();
    document[kSaveTimeKey] = static_cast<Json::Int64>(TimeTools::getTimestamp());
    document[kTasksKey] = writeTasks();
    document[kPetCollectionKey] = PetManager::getInstance()->getJsonData();
    document[kGiftKey] = m_cLibraGiftReward.getJsonValue();
    return writeJson(document);
}

bool UserData::setDataWithJson(const std::string& text)
{
    const std::optional<Json::Value> document = parseJsonObject(text);
    // Empty text goes on, so that the device values and the day are set up without a save; the
    // result is still false, because no document was applied.
    if (!document && !text.empty())
        return false;
    const long long now = TimeTools::getTimestamp();
    loadDeviceValues(now);

    if (document)
        applyDocument(JsonFields(*document), now);
    startDay(now);
    initSystemLanaguage();
    return document.has_value();
}

bool UserData::isSameDocument(const std::string& saved, const std::string& now) const
{
    std::optional<Json::Value> before = parseJsonObject(saved);
    std::optional<Json::Value> after = parseJsonObject(now);
    if (!before || !after)
        return false;
    // getJsonData stamps the current time into each text, so the same record would otherwise look
    // changed whenever time has passed.
    before->removeMember(kSaveTimeKey);
    after->removeMember(kSaveTimeKey);
    return *before == *after;
}

void UserData::applyDocument(const JsonFields& document, long long now)
{
    // The state's members come first because later steps rely on them: loadTasks tests
    // m_nActiveStage, and the countdown below starts from m_nLastHarvestTime.
    readJson(document);
    if (long long saveTime = 0; document.number(kSaveTimeKey, saveTime, 0))
        m_cLastLoginTime.setTime(saveTime);
    m_cLibraGiftReward.setJsonValue(document[kGiftKey]);
    readPetCollection(document);
    loadTasks(JsonFields(document[kTasksKey]), now);

    // With a countdown of 600 seconds and a harvest 200 seconds ago, 400 is passed on; after 700
    // seconds it is -100.
    setHarvestRewardTime(CommonData::m_fHarvestCountDownTime - TimeTools::secondsBetween(m_nLastHarvestTime, now));
    applySoundSwitches();
    if (CommonData::m_bIsDebug && CommonData::m_bIsTestTeacher)
        restartTutorials(*this);
}

void UserData::startDay(long long now)
{
    // The remainder is the part of the day already gone: after 18 hours, 64800 seconds have passed
    // and 21600 are left.
    m_fTimeToNight = SecondsPerDay - TimeTools::secondsBetween(0, now % MyTime::MillisecondsPerDay);

    // Saves hold only the day of the month of the last reward; the videos follow the same rule.
    const int today = MyTime(now).day;
    m_bIsCanClumRewardDay = m_nLastClumRewardDay != today;
    // m_cLastLoginTime holds the save time that applyDocument read, so this has to run after it. A
    // save from the 5th that is loaded on the 6th resets the count.
    if (m_cLastLoginTime.day != today)
        m_nShowRewardVedioCount = 0;
}

void UserData::applySoundSwitches() const
{
    MusicManager::getInstance()->setMusicVolume(m_bIsPlayMusic ? 1 : 0);
    MusicManager::getInstance()->setEffectVolume(m_bIsPlaySound ? 1 : 0);
}
