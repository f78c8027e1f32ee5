#pragma once

#include "progress/tasks/TaskClumPokerInfo.h"
#include "progress/tasks/TaskConfigInfo.h"

/// A task that the player has been given: its goal, its progress and the time that is left.
class TaskInfo
{
public:
    /// Saves hold these numbers. Complete and Expired are final.
    enum class TaskStaus
    {
        Running = 0,
        Complete = 1,
        Expired = 2,
    };

    /// Fixes the goal and the reward by the entry cost of the player's highest level.
    TaskInfo(long long startTime, const TaskConfigInfo& definition);
    explicit TaskInfo(const std::string& json) { setTaskInfo(json); }

    void setTaskInfo(const std::string& json);
    std::string toJsonString() const;

    /// Lets time pass. Only here does a reached goal make the task complete.
    void upTaskStaus(double seconds);
    /// Works the time left and the state out anew.
    void setTaskStaus(double secondsSinceStart);
    void setTaskStaus(TaskStaus state) { m_eTaskStaus = state; }
    TaskStaus getTaskStaus() const { return m_eTaskStaus; }

    /// The seconds left.
    double getNowPlayTime() const { return m_fNowPlayTime; }
    void setNowPlayTime(double seconds) { m_fNowPlayTime = seconds; }
    void addNowPlayTime(double seconds);
    long long getTaskStartTime() const { return m_nTaskStartTime; }

    /// The progress is not bounded: it may pass the goal, and an undo takes some back.
    void addNowCompleteCount(int amount) { m_nNowCompleteCount += amount; }
    int getNowCompleteCount() const { return m_nNowCompleteCount; }
    int getTaskNeedCompleteCount() const { return m_nTaskNeedCompleteCount; }
    int getTaskRewardCount() const { return m_nTaskRewardCount; }

    const TaskConfigInfo& getTaskConfigInfo() const { return m_cTaskConfigInfo; }
    const TaskClumPokerInfo& getTaskClumPokerInfo() const { return m_cTaskClumPokerInfo; }

private:
    TaskConfigInfo m_cTaskConfigInfo;
    TaskClumPokerInfo m_cTaskClumPokerInfo;
    double m_fNowPlayTime = 0;
    int m_nNowCompleteCount = 0;
    int m_nTaskNeedCompleteCount = 0;
    int m_nTaskRewardCount = 0;
    TaskStaus m_eTaskStaus = TaskStaus::Running;
    long long m_nTaskStartTime = 0;
};
