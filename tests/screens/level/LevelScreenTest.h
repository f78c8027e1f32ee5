#pragma once

#include "core/text/StringTools.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/UIGamePlay.h"
#include "support/BoardTest.h"

#include <json/value.h>

/// Levels that are won by tapping the cards in the order of their ids.
class LevelScreenTest : public BoardTest
{
protected:
    /// One card for each suit letter, going down from the opening ten.
    static TestCards descending(std::string_view suits)
    {
        TestCards cards;
        for (int id = 1; id <= std::ssize(suits); ++id)
            cards.push_back({id, suits[id - 1] + std::to_string((22 - id) % 13 + 1)});
        return cards;
    }

    void tapCards(int first, int last)
    {
        for (int id = first; id <= last; ++id)
            tapCard(id);
    }

    static UIGamePlay& hud() { return *board().getGamePlay(); }
    bool isShown(const std::string& path) const { return locate(path).isShown(); }
    static std::string grouped(long long amount) { return tarv::StringTools::toThousandPlaceString(amount); }

    static const TaskInfo& giveTask(TaskConfigInfo::TaskType type, long long time)
    {
        for (;; player().addGeneralTaskIndex()) {
            TaskManager::getInstance()->init();
            const TaskInfo* task = TaskManager::getInstance()->creatTask(TaskManager::GeneralSlot, time);
            if (task->getTaskConfigInfo().getTaskType() == type)
                return *task;
        }
    }

    /// Forgets all that has not been saved.
    static void reloadPlayer()
    {
        player().initUserdataInfo();
        player().loadData();
    }
};
