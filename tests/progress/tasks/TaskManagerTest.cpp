/*
 * Drives the task manager as a game session does: a table is set, tasks are dealt into the general
 * and extra slots, progress and time are reported, and the player is saved and loaded again with
 * the clock moved on. The slots and the player's counters are shared state behind tasks() and
 * player(), so a table has to be in place before a task can be dealt.
 */
#include "progress/PlayerFixture.h"

#include <set>

using enum TaskInfo::TaskStaus;
using testing::ElementsAre;

namespace {

class Tasks : public PlayerFixture
{
protected:
    TaskInfo* dealGeneral() { return tasks().creatTask(TaskManager::GeneralSlot, now); }
    static TaskInfo* general() { return tasks().getTaskInfo(TaskManager::GeneralSlot); }
    static TaskInfo* extra() { return tasks().getTaskInfo(TaskManager::ExtraSlot); }

    /// Comes back to the game with tasks newly unlocked.
    void unlockTasks()
    {
        useTasks("1 2 G 30 3 1 1 2\n2 4 T 10 1 K*4,4000 V 24");
        reload();
        // The stage has to be set before the return, because it is loading that deals the tasks,
        // and only to a player who has got this far.
        player().setActiveStage(CommonData::m_nUnlockTaskLevel - 1);
        saveAndReturnAfter(0);
    }
};

} // namespace

TEST_F(Tasks, GoalsAndRewardsScaleWithTheHighestLevel)
{
    useTasks("1 1 S k*1.5,2000 2 K 1 0.5");
    player().setActiveStage(10);
    EXPECT_EQ(dealGeneral()->getTaskNeedCompleteCount(), 2000);
    // A dealt task keeps the 1000 worked out at level 10. Dealt anew at level 100, K is 3000 and
    // k*1.5 is 4500; at level 10, 1.5 * 1000 = 1500 lay below the 2000 after the comma, which then
    // served as the goal.
    player().setActiveStage(100);
    EXPECT_EQ(general()->getTaskRewardCount(), 1000);

    EXPECT_EQ(dealGeneral()->getTaskNeedCompleteCount(), 4500);
    EXPECT_EQ(general()->getTaskRewardCount(), 3000);
    EXPECT_EQ(general()->getTaskConfigInfo().getTaskRewardType(), TaskRewardType::VolcanicProps);
    EXPECT_EQ(general()->getNowPlayTime(), 1800);
}

TEST_F(Tasks, EachKindCountsOnlyItsOwnReports)
{
    const std::tuple<std::string, const char*, int> cases[] = {{"1 s", "1", 70}, {"1 U", "2", 500}, {"2 W", "3", 0},
                                                               {"4 t", "5", 1},  {"4 P", "6", 2},   {"5 X", "7", 0}};
    for (const auto& [kind, name, progress] : cases) {
        // The goal of 9999 is out of reach of these reports, so no task stops counting early.
        useTasks("1 " + kind + " 9999 1 500 1 2");
        dealGeneral();
        tasks().clumCoin(100);
        tasks().clumCoin(-30);
        tasks().useCoin(500);
        tasks().removeCard(nullptr, 1);
        tasks().playLevel(7);
        tasks().completeLevel(7);
        EXPECT_EQ(general()->getTaskConfigInfo().getTaskName(), name);
        EXPECT_EQ(general()->getNowCompleteCount(), progress) << kind;
    }
}

TEST_F(Tasks, AReachedGoalBeatsTheClockAndBothEndsAreFinal)
{
    useTasks("1 1 S 100 1 500 1 1\n2 1 S 101 1 500 V 1");
    dealGeneral();
    tasks().creatTask(TaskManager::ExtraSlot, now);
    tasks().clumCoin(100);
    // Reaching 100 does not end the task by itself; the status changes in updata(), where the goal
    // wins over the clock.
    EXPECT_EQ(general()->getTaskStaus(), Running);

    tasks().updata(3601);
    tasks().clumCoin(5);
    tasks().updata(-60);
    EXPECT_EQ(general()->getTaskStaus(), Complete);
    EXPECT_EQ(extra()->getTaskStaus(), Expired);
    EXPECT_EQ(extra()->getNowCompleteCount(), 100);
    EXPECT_EQ(extra()->getNowPlayTime(), 0);
}

TEST_F(Tasks, TheDayFollowsItsPatternOfStarsWithoutRepeats)
{
    std::string rows;
    for (int id = 0; id < 15; ++id)
        rows += std::to_string(id) + " 4 T 3 1 500 " + std::to_string(1 + id % 3) + " 2\n";
    useTasks(rows);

    std::vector<int> stars;
    std::vector<int> ids;
    for (int dealt = 0; dealt < 9; ++dealt) {
        stars.push_back(dealGeneral()->getTaskConfigInfo().getTaskStar());
        ids.push_back(general()->getTaskConfigInfo().getTaskID());
    }
    EXPECT_THAT(stars, ElementsAre(1, 1, 2, 1, 1, 3, 1, 2, 1));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 8u);
    // Six of the nine deals want one star and only five rows have it (ids 0, 3, 6, 9, 12), so the
    // last deal has to fall back on the id dealt first.
    EXPECT_EQ(ids.back(), ids.front());
}

TEST_F(Tasks, APoorTableLeavesSlotsEmptyOrRepeats)
{
    tasks().init();
    EXPECT_EQ(dealGeneral(), nullptr);

    useTasks("1 4 T 3 1 500 0 2\n2 4 T 3 1 500 4 2\n3 4 T 3 1 500 2 2\n4 4 T 3 1 500 2 2\n5");
    EXPECT_EQ(tasks().creatTask(TaskManager::ExtraSlot, now), nullptr);
    // Stars 0 and 4 do not fit the day's pattern and row 5 breaks off after its id, which leaves 3
    // and 4 to take turns.
    for (const int id : {3, 4, 3})
        EXPECT_EQ(dealGeneral()->getTaskConfigInfo().getTaskID(), id);
}

TEST_F(Tasks, ARunningTaskSurvivesARestartWithLessTime)
{
    unlockTasks();
    general()->addNowCompleteCount(12);
    general()->setNowPlayTime(3600);
    // The expected state is taken with 3600 seconds left; saving 7200 and staying away an hour has
    // to lead back to it.
    const std::string anHourLater = general()->toJsonString();
    general()->setNowPlayTime(7200);
    player().addTaskCount(3);

    saveAndReturnAfter(Hour);
    EXPECT_EQ(general()->toJsonString(), anHourLater);
    EXPECT_EQ(player().getTaskCount(), 3);
    EXPECT_EQ(extra()->getTaskStartTime(), now - Hour);
}

TEST_F(Tasks, ANewDayKeepsTheGeneralTaskAndRenewsTheExtraOne)
{
    unlockTasks();
    player().addTaskCount(8);
    tasks().completeLevel(12);

    saveAndReturnAfter(Day);
    EXPECT_EQ(general()->getTaskStaus(), Expired);
    EXPECT_EQ(player().getTaskCount() + player().getGeneralTaskIndex(), 0);
    EXPECT_EQ(extra()->getTaskStartTime(), now);
    EXPECT_EQ(extra()->getNowCompleteCount(), 0);
    EXPECT_EQ(player().getPlusTaskCount(), 1);
}

TEST_F(Tasks, EmptiedSlotsAreFilledOnlyTheNextDay)
{
    unlockTasks();
    tasks().resetTaskInfo(TaskManager::GeneralSlot);
    tasks().resetTaskInfo(TaskManager::ExtraSlot);
    saveAndReturnAfter(Hour);
    EXPECT_FALSE(tasks().getIsHavaTask());
    saveAndReturnAfter(Day);
    EXPECT_TRUE(general() && extra());
}

TEST_F(Tasks, NoneAreLoadedBeforeTheyAreUnlocked)
{
    useTasks("1 4 T 3 1 500 1 2");
    loadDocument(R"({"m_nActiveStage": 11, "m_nTaskCount": 4, "m_pTaskInfos": {"0": "{}"}})");
    EXPECT_FALSE(tasks().getIsHavaTask());
    EXPECT_EQ(player().getTaskCount(), 0);
}

TEST_F(Tasks, WhatIsDamagedInAStoredTaskIsTakenFromANewOne)
{
    useTasks("1 4 T 3 1 500 1 2");
    loadDocument(R"({"m_nActiveStage": 12, "m_pTaskInfos": {"7": "{}", "2": 5, "1": "[]",
        "0": "{\"m_eTaskStaus\": 9, \"m_nNowCompleteCount\": 2, \"m_nTaskRewardCount\": [], \"m_cTaskConfigInfo\": \"3\"}"}})");
    // Status 9 and the array for the reward are unusable, so Running and 500 come from a freshly
    // dealt task, while the valid count of 2 is kept.
    EXPECT_EQ(general()->getTaskStaus(), Running);
    EXPECT_EQ(general()->getNowCompleteCount(), 2);
    EXPECT_EQ(general()->getTaskRewardCount(), 500);
}
