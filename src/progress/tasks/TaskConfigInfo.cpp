/*
 * Moves a task definition between a row of the task table, the object's fields and the JSON of a
 * save. A row is translated: category and detail give the task type, and the reward number is
 * mapped to another order. JSON holds the fields under their own names and is read back one by
 * one. Category and detail are kept as well, because setTaskClumPokerInfo needs them to set up the
 * card filter.
 */
#include "progress/tasks/TaskConfigInfo.h"

#include "core/config/ConfigTable.h"
#include "core/text/JsonText.h"
#include "core/text/StringTools.h"
#include "progress/save/JsonFields.h"
#include "progress/tasks/TaskClumPokerInfo.h"

using namespace tarv;

namespace {

using TaskType = TaskConfigInfo::TaskType;

// Lies outside the numbers that typeOf and rewardOf know, so as a category it keeps the type the
// object had, and as a reward it gives None.
constexpr int kAbsentNumber = -65535;
constexpr const char* kAbsentText = "HAVE_NO_FIELD";
constexpr float kSecondsPerHour = 3600;

/// The numbers of the column "c".
namespace Category {
constexpr int Coins = 1;
constexpr int CardsOfAKind = 2;
constexpr int CardsInARange = 3;
constexpr int Levels = 4;
constexpr int Uncounted = 5;
} // namespace Category

bool hasLetter(const std::string& cell, const char* letter)
{
    return StringTools::isContain(cell, letter, true);
}

// Coins and levels each stand for two types, which the detail tells apart: category 1 with an S in
// the detail collects coins, and without it spends them. The fallback serves a category outside
// the list.
TaskType typeOf(int category, const std::string& detail, TaskType fallback)
{
    switch (category) {
    case Category::Coins:
        return hasLetter(detail, "S") ? TaskType::CollectCoins : TaskType::SpendCoins;
    case Category::CardsOfAKind:
    case Category::CardsInARange:
        return TaskType::RemoveCards;
    case Category::Levels:
        return hasLetter(detail, "T") ? TaskType::WinLevels : TaskType::PlayLevels;
    case Category::Uncounted:
        return TaskType::Uncounted;
    default:
        return fallback;
    }
}

TaskRewardType rewardOf(int cell)
{
    using enum TaskRewardType;
    // The table has the two props the other way round from TaskRewardType: cell 2 is
    // VolcanicProps, which a save holds as 3. Cells count from 1, so 0 or 5 gives None.
    constexpr TaskRewardType InTableOrder[] = {Coins, VolcanicProps, WildProps, Lives};
    return cell >= 1 && cell <= std::ssize(InTableOrder) ? InTableOrder[cell - 1] : None;
}

void readCount(const JsonFields& fields, const char* key, TaskCount& count)
{
    if (std::string saved; fields.text(key, saved))
        count.setTaskCount(saved);
}

} // namespace

void TaskConfigInfo::setTaskConfigInfo(const ConfigTable* row)
{
    if (!row)
        return;
    m_nTaskID = row->getInt("id", kAbsentNumber);
    m_nTaskClumPokerInfoType = row->getInt("c", kAbsentNumber);
    m_sTaskClumPokerInfos = row->getString("ct", kAbsentText);
    m_eTaskType = typeOf(m_nTaskClumPokerInfoType, m_sTaskClumPokerInfos, m_eTaskType);
    m_sTaskName = StringTools::toString(static_cast<int>(m_eTaskType));
    m_cTaskCompleteCount.setByCell(row->getString("n", kAbsentText));
    m_eTaskRewardType = rewardOf(row->getInt("rt", kAbsentNumber));
    m_cTaskRewardCount.setByCell(row->getString("rc", kAbsentText));
    m_bIsTaskPlus = hasLetter(row->getString("star", kAbsentText), "V");
    m_nTaskStar = m_bIsTaskPlus ? 0 : row->getInt("star", kAbsentNumber);
    // The table gives hours, so 0.5 becomes 1800 seconds.
    m_fTaskCompleteTime = row->getFloat("t", kAbsentNumber) * kSecondsPerHour;
}

void TaskConfigInfo::setTaskConfigInfo(const std::string& json)
{
    const std::optional<Json::Value> object = parseJsonObject(json);
    if (!object)
        return;
    const JsonFields fields(*object);
    fields.integer("m_nTaskID", m_nTaskID);
    fields.text("m_sTaskName", m_sTaskName);
    fields.number("m_eTaskType", m_eTaskType, TaskType::None, TaskType::Uncounted);
    if (double seconds = 0; fields.real("m_fTaskCompleteTime", seconds))
        m_fTaskCompleteTime = static_cast<float>(seconds);
    readCount(fields, "m_cTaskCompleteCount", m_cTaskCompleteCount);
    fields.flag("m_bIsTaskPlus", m_bIsTaskPlus);
    fields.integer("m_nTaskStar", m_nTaskStar);
    fields.integer("m_eTaskRewardType", m_eTaskRewardType, TaskRewardType::None, TaskRewardType::Lives);
    readCount(fields, "m_cTaskRewardCount", m_cTaskRewardCount);
    fields.number("m_nTaskClumPokerInfoType", m_nTaskClumPokerInfoType, 0);
    fields.text("m_sTaskClumPokerInfos", m_sTaskClumPokerInfos);
}

std::string TaskConfigInfo::toJsonString() const
{
    // The keys have to stay the ones that setTaskConfigInfo reads, or saved tasks lose those
    // fields on loading.
    Json::Value object;
    object["m_nTaskID"] = m_nTaskID;
    object["m_sTaskName"] = m_sTaskName;
    object["m_eTaskType"] = static_cast<int>(m_eTaskType);
    object["m_fTaskCompleteTime"] = m_fTaskCompleteTime;
    object["m_cTaskCompleteCount"] = m_cTaskCompleteCount.toString();
    object["m_bIsTaskPlus"] = m_bIsTaskPlus;
    object["m_nTaskStar"] = m_nTaskStar;
    object["m_eTaskRewardType"] = static_cast<int>(m_eTaskRewardType);
    object["m_cTaskRewardCount"] = m_cTaskRewardCount.toString();
    object["m_nTaskClumPokerInfoType"] = m_nTaskClumPokerInfoType;
    object["m_sTaskClumPokerInfos"] = m_sTaskClumPokerInfos;
    return writeJson(object);
}

// Each call may draw anew, since setInfo picks open ranks and suits at random, so a caller that
// needs a lasting filter has to keep the one it got. Tasks of other types leave the filter
// untouched.
void TaskConfigInfo::setTaskClumPokerInfo(TaskClumPokerInfo& filter) const
{
    if (m_eTaskType != TaskType::RemoveCards)
        return;
    if (m_nTaskClumPokerInfoType == Category::CardsOfAKind)
        filter.setInfo(TaskClumPokerInfo::ClumPokerType::Kind, m_sTaskClumPokerInfos);
    else if (m_nTaskClumPokerInfoType == Category::CardsInARange)
        filter.setInfo(TaskClumPokerInfo::ClumPokerType::Range, m_sTaskClumPokerInfos);
}
