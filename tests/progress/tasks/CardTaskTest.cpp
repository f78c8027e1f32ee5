/*
 * Feeds card removals through the task manager into a restored card-collecting task and checks its
 * progress.
 */
#include "cards/CardTable.h"
#include "progress/tasks/TaskManager.h"

using CardTask = CardTable;

TEST_F(CardTask, CountsMatchingCardsAndTakesBackAnUndoneOne)
{
    TaskManager* tasks = TaskManager::getInstance();
    tasks->init();
    TaskInfo* task = tasks->creatTask(TaskManager::GeneralSlot, 0);
    task->setTaskInfo(
        R"({"m_cTaskConfigInfo": "{\"m_eTaskType\": 3}", "m_cTaskClumPokerInfo": "1,{5-0-0-0},{0-0-0-0}"})");

    for (const char* title : {"H7", "D1", "S7", "H13"})
        tasks->removeCard(&lay(CardType::Ordinary, title), 1);
    tasks->removeCard(&lay(CardType::Lock, "H"), 1);
    EXPECT_EQ(task->getNowCompleteCount(), 3);

    // Putting H13 back reports it with -1, which lowers the count from the three red cards to two.
    tasks->removeCard(&lay(CardType::Ordinary, "H13"), -1);
    EXPECT_EQ(task->getNowCompleteCount(), 2);
}
