// Restores the tasks of a save and, on a new day, starts the day's tasks afresh.

#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"
#include "progress/player/UserData.h"
#include "progress/save/JsonFields.h"
#include "progress/tasks/TaskManager.h"

using namespace tarv;

void UserData::loadTasks(const JsonFields& storedTasks, long long now)
{
    // Below the unlock level the stored tasks are not read, except in debug mode. The zero times
    // do not fall on the current day, so they count as due in the checks below once the level is
    // reached.
    if (!CommonData::m_bIsDebug && m_nActiveStage < CommonData::m_nUnlockTaskLevel) {
        restartGeneralTasks(0);
        m_nPlusTaskCount = 0;
        m_nPlusTaskIndex = 0;
        m_cLastCompletePlusTaskTime = 0;
        return;
    }

    for (int slot = 0; slot < TaskManager::SlotCount; ++slot)
        if (std::string text; storedTasks.text(StringTools::toString(slot), text))
            restoreTask(slot, text, now);

    TaskManager* tasks = TaskManager::getInstance();
    // restoreTask has already dealt with stored tasks from another day, so these two checks are
    // for empty slots. A slot that is empty but was renewed today stays empty until another day.
    if (!tasks->getTaskInfo(TaskManager::GeneralSlot) && !TimeTools::isSameDay(m_nLastUpTaskTime, now)) {
        restartGeneralTasks(now);
        tasks->creatTask(TaskManager::GeneralSlot, now);
    }
    if (!tasks->getTaskInfo(TaskManager::ExtraSlot) && !TimeTools::isSameDay(m_cLastCompletePlusTaskTime, now))
        renewExtraTask(now);
}

void UserData::restoreTask(int slot, const std::string& text, long long now)
{
    // The stored task is laid over a new one, which so stands in for whatever cannot be read.
    TaskManager* tasks = TaskManager::getInstance();
    TaskInfo* task = tasks->getTaskInfo(slot) ? tasks->getTaskInfo(slot) : tasks->creatTask(slot, now);
    if (!task)
        return;
    // The text goes in first, because the elapsed seconds are measured from the task's own start
    // time.
    task->setTaskInfo(text);
    task->setTaskStaus(TimeTools::secondsBetween(task->getTaskStartTime(), now));

    if (TimeTools::isSameDay(task->getTaskStartTime(), now))
        return;
    // The general slot keeps its restored task and only restarts its counters, the extra slot gets
    // a new task, and other slots stay as restored.
    if (slot == TaskManager::GeneralSlot)
        restartGeneralTasks(now);
    else if (slot == TaskManager::ExtraSlot)
        renewExtraTask(now);
}

void UserData::restartGeneralTasks(long long now)
{
    m_nTaskCount = 0;
    m_nGeneralTaskIndex = 0;
    m_nLastUpTaskTime = now;
}

void UserData::renewExtraTask(long long now)
{
    m_nPlusTaskCount = 1;
    m_cLastCompletePlusTaskTime = now;
    TaskManager::getInstance()->creatTask(TaskManager::ExtraSlot, now);
}
