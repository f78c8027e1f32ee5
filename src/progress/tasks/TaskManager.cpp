/*
 * Passes time and the player's deeds on to the tasks in the slots. The reporting methods end in
 * addTaskInfo, which changes the count of each running task that matches; whether that completes
 * the task is settled at the next updata.
 */
#include "progress/tasks/TaskManager.h"

#include "cards/CardSprite.h"

#include <algorithm>

using TaskType = TaskConfigInfo::TaskType;

void TaskManager::updata(double seconds)
{
    for (const auto& task : m_arrayTasks)
        if (task)
            task->upTaskStaus(seconds);
}

TaskInfo* TaskManager::creatTask(int slot, long long startTime)
{
    // The slot's old task is destroyed here, so pointers to it from getTaskInfo become invalid.
    m_arrayTasks.at(slot) = creatTaskInfo(startTime, slot != GeneralSlot);
    return getTaskInfo(slot);
}

bool TaskManager::getIsHavaTask() const
{
    return std::ranges::any_of(m_arrayTasks, [](const auto& task) { return task != nullptr; });
}

void TaskManager::clumCoin(int coins)
{
    addTaskInfo(TaskType::CollectCoins, coins);
}

void TaskManager::useCoin(int coins)
{
    addTaskInfo(TaskType::SpendCoins, coins);
}

void TaskManager::removeCard(const CardSprite* card, int count)
{
    addTaskInfo(TaskType::RemoveCards, count, card);
}

void TaskManager::playLevel(int /*level*/)
{
    addTaskInfo(TaskType::PlayLevels, 1);
}

void TaskManager::completeLevel(int level)
{
    playLevel(level);
    addTaskInfo(TaskType::WinLevels, 1);
}

void TaskManager::addTaskInfo(TaskType type, int amount, const CardSprite* card)
{
    for (const auto& task : m_arrayTasks) {
        // A finished task ignores further counts, including the negative ones of an undo. Until
        // updata has marked it complete, an undo can still take it below its goal.
        if (!task || task->getTaskStaus() != TaskInfo::TaskStaus::Running ||
            task->getTaskConfigInfo().getTaskType() != type)
            continue;
        if (type != TaskType::RemoveCards || changleIsRemoveCard(task.get(), card))
            task->addNowCompleteCount(amount);
    }
}

bool TaskManager::changleIsRemoveCard(const TaskInfo* task, const CardSprite* card)
{
    return card && task->getTaskClumPokerInfo().accepts(card->getCardType(), card->getPorktInfos());
}
