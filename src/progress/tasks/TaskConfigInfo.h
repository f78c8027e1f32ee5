#pragma once

#include "progress/tasks/TaskCount.h"

namespace tarv {
class ConfigTable;
}
class TaskClumPokerInfo;

/// Saves hold these numbers; the task table has its own.
enum class TaskRewardType
{
    None = 0,
    Coins = 1,
    WildProps = 2,
    VolcanicProps = 3,
    Lives = 4,
};

/// The definition of a task: one row of the task table.
class TaskConfigInfo
{
public:
    /// Saves and the tables of task descriptions hold these numbers.
    enum class TaskType
    {
        None = 0,
        CollectCoins = 1,
        SpendCoins = 2,
        RemoveCards = 3,
        WinLevels = 5,
        PlayLevels = 6,
        Uncounted = 7,
    };

    TaskConfigInfo() = default;
    explicit TaskConfigInfo(const tarv::ConfigTable* row) { setTaskConfigInfo(row); }
    explicit TaskConfigInfo(const std::string& json) { setTaskConfigInfo(json); }

    void setTaskConfigInfo(const tarv::ConfigTable* row);
    void setTaskConfigInfo(const std::string& json);
    std::string toJsonString() const;

    int getTaskID() const { return m_nTaskID; }
    /// The name of the task's description in each language's table.
    const std::string& getTaskName() const { return m_sTaskName; }
    TaskType getTaskType() const { return m_eTaskType; }
    /// The seconds allowed.
    float getTaskCompleteTime() const { return m_fTaskCompleteTime; }
    const TaskCount& getTaskNeedCompleteCount() const { return m_cTaskCompleteCount; }
    /// Whether the task is one for the extra slot. Those have no stars.
    bool getIsPlusTask() const { return m_bIsTaskPlus; }
    int getTaskStar() const { return m_nTaskStar; }
    TaskRewardType getTaskRewardType() const { return m_eTaskRewardType; }
    const TaskCount& getTaskRewardCount() const { return m_cTaskRewardCount; }

    /// Sets up the filter of a task that asks for cards, drawing whatever the row leaves to chance.
    void setTaskClumPokerInfo(TaskClumPokerInfo& filter) const;

private:
    int m_nTaskID = 0;
    std::string m_sTaskName;
    TaskType m_eTaskType = TaskType::None;
    float m_fTaskCompleteTime = 0;
    TaskCount m_cTaskCompleteCount;
    int m_nTaskClumPokerInfoType = 0;  ///< The row's category.
    std::string m_sTaskClumPokerInfos; ///< The row's detail.
    bool m_bIsTaskPlus = false;
    int m_nTaskStar = 0;
    TaskRewardType m_eTaskRewardType = TaskRewardType::None;
    TaskCount m_cTaskRewardCount;
};
