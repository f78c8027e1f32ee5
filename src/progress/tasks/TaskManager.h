#pragma once

#include "core/base/Singleton.h"
#include "progress/tasks/TaskInfo.h"

#include <array>
#include <memory>
#include <vector>

class CardSprite;

/// Holds the player's tasks, deals new ones from "text/task.txt" and counts what the player does towards them.
/// The task dialog decides when a slot is filled, paid and emptied.
class TaskManager : public tarv::Singleton<TaskManager>
{
public:
    using Pool = std::vector<TaskConfigInfo>;

    static constexpr int GeneralSlot = 0;
    static constexpr int ExtraSlot = 1;
    static constexpr int SlotCount = 3;

    /// Reads the table and shuffles the day's tasks. It must come before the save is loaded.
    void init();
    void updata(double seconds);

    // The slots

    /// Null for an empty slot.
    TaskInfo* getTaskInfo(int slot) const { return m_arrayTasks.at(slot).get(); }
    /// Replaces the slot's task. The slot stays empty, and the result null, when the table has no task for it.
    TaskInfo* creatTask(int slot, long long startTime);
    void resetTaskInfo(int slot) { m_arrayTasks.at(slot).reset(); }
    bool getIsHavaTask() const;

    /// A random extra task, or the next of the day's general tasks. Null when there is none.
    std::unique_ptr<TaskInfo> creatTaskInfo(long long startTime, bool isExtra);
    static std::unique_ptr<TaskInfo> randTaskInfo(const Pool& pool, long long startTime);

    // What the player did. An undo reports the negative amount.

    void clumCoin(int coins);
    void useCoin(int coins);
    void removeCard(const CardSprite* card, int count);
    /// A level was lost.
    void playLevel(int level);
    /// A level was won, which counts as playing it too.
    void completeLevel(int level);
    void addTaskInfo(TaskConfigInfo::TaskType type, int amount, const CardSprite* card = nullptr);
    static bool changleIsRemoveCard(const TaskInfo* task, const CardSprite* card);

private:
    void readPools();
    void dealDayTasks();

    std::array<std::unique_ptr<TaskInfo>, SlotCount> m_arrayTasks;
    std::array<Pool, 3> m_arrayStarPools;
    Pool m_dayTasks;
    Pool m_extraPool;
};
