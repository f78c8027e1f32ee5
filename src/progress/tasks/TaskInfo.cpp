/*
 * Carries a single task from its creation to its end. The constructor works goal, reward and card
 * filter out of the definition once, and the JSON form stores these results next to the
 * definition, so a loaded task does not change with the player's level. From then on upTaskStaus
 * compares the progress and the time left to end a running task.
 */
#include "progress/tasks/TaskInfo.h"

#include "board/data/EntryCost.h"
#include "core/text/JsonText.h"
#include "progress/player/UserData.h"
#include "progress/save/JsonFields.h"

#include <algorithm>

TaskInfo::TaskInfo(long long startTime, const TaskConfigInfo& definition)
    : m_cTaskConfigInfo(definition), m_fNowPlayTime(definition.getTaskCompleteTime()), m_nTaskStartTime(startTime)
{
    const int entryCost = entryCostOfLevel(UserData::getInstance()->getActiveStage());
    m_nTaskNeedCompleteCount = definition.getTaskNeedCompleteCount().getTaskCount(entryCost);
    m_nTaskRewardCount = definition.getTaskRewardCount().getTaskCount(entryCost);
    definition.setTaskClumPokerInfo(m_cTaskClumPokerInfo);
}

void TaskInfo::setTaskInfo(const std::string& json)
{
    const std::optional<Json::Value> object = tarv::parseJsonObject(json);
    if (!object)
        return;
    const JsonFields fields(*object);
    if (std::string definition; fields.text("m_cTaskConfigInfo", definition))
        m_cTaskConfigInfo.setTaskConfigInfo(definition);
    if (std::string filter; fields.text("m_cTaskClumPokerInfo", filter))
        m_cTaskClumPokerInfo.setTaskClumPokerInfo(filter);
    fields.real("m_fNowPlayTime", m_fNowPlayTime);
    fields.number("m_nNowCompleteCount", m_nNowCompleteCount);
    m_nNowCompleteCount = JsonFields::withRoomToCount(m_nNowCompleteCount);
    fields.number("m_nTaskNeedCompleteCount", m_nTaskNeedCompleteCount);
    fields.number("m_nTaskRewardCount", m_nTaskRewardCount, 0);
    fields.number("m_eTaskStaus", m_eTaskStaus, TaskStaus::Running, TaskStaus::Expired);
    fields.number("m_nTaskStartTime", m_nTaskStartTime, 0);
}

std::string TaskInfo::toJsonString() const
{
    Json::Value object;
    object["m_cTaskConfigInfo"] = m_cTaskConfigInfo.toJsonString();
    object["m_cTaskClumPokerInfo"] = m_cTaskClumPokerInfo.toString();
    object["m_fNowPlayTime"] = m_fNowPlayTime;
    object["m_nNowCompleteCount"] = m_nNowCompleteCount;
    object["m_nTaskNeedCompleteCount"] = m_nTaskNeedCompleteCount;
    object["m_nTaskRewardCount"] = m_nTaskRewardCount;
    object["m_eTaskStaus"] = static_cast<int>(m_eTaskStaus);
    object["m_nTaskStartTime"] = static_cast<Json::Int64>(m_nTaskStartTime);
    return tarv::writeJson(object);
}

void TaskInfo::upTaskStaus(double seconds)
{
    if (m_eTaskStaus != TaskStaus::Running)
        return;
    // The goal is checked before the time is taken off, so a task that has reached it completes
    // even if these seconds use up the rest.
    if (m_nNowCompleteCount >= m_nTaskNeedCompleteCount) {
        m_eTaskStaus = TaskStaus::Complete;
        return;
    }
    addNowPlayTime(-seconds);
    // Comparing with zero exactly works because addNowPlayTime stops at 0.0.
    if (m_fNowPlayTime == 0)
        m_eTaskStaus = TaskStaus::Expired;
}

void TaskInfo::setTaskStaus(double secondsSinceStart)
{
    // With 3600 seconds allowed and 4000 gone this is -400; the call below brings it to 0 and
    // expires the task, unless the goal was reached. A task that is no longer running keeps its
    // state.
    m_fNowPlayTime = m_cTaskConfigInfo.getTaskCompleteTime() - secondsSinceStart;
    upTaskStaus(0);
}

void TaskInfo::addNowPlayTime(double seconds)
{
    m_fNowPlayTime = std::max(m_fNowPlayTime + seconds, 0.0);
}
