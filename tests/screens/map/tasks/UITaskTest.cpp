/*
 * Drives the task dialog from dealing a task to claiming, expiring and replacing it. The tests put
 * tasks with a known reward and state straight into the task manager's slots, then open the dialog
 * and wait until its panels are idle before they press anything. Slots count from 0 and panels
 * from 1, so slot 0 is Panel_Task1. The tasks and the player are shared state, which the dialog
 * and the tests both change.
 */
#include "screens/map/tasks/UITask.h"

#include "core/text/StringTools.h"
#include "engine/base/Notifications.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/common/Goods.h"
#include "screens/map/tasks/TaskWording.h"
#include "support/GameTest.h"

using namespace testing;
using TaskStaus = TaskInfo::TaskStaus;

namespace {

class UITaskTest : public GameTest
{
protected:
    static TaskManager& tasks() { return *TaskManager::getInstance(); }

    /// The extra tasks have one of each kind of reward.
    TaskInfo& deal(int slot, TaskRewardType reward, TaskStaus state)
    {
        TaskInfo& task = *tasks().creatTask(slot, now());
        // Draws again until the reward fits, so the wanted kind must be one that can be drawn.
        // Each draw is assigned into the task already in the slot, which keeps the returned
        // reference valid.
        do
            task = *tasks().creatTaskInfo(now(), true);
        while (task.getTaskConfigInfo().getTaskRewardType() != reward);
        // The progress is filled up before the state is set, so that a complete task also has a
        // count that agrees with it.
        if (state == TaskStaus::Complete)
            task.addNowCompleteCount(task.getTaskNeedCompleteCount());
        task.setTaskStaus(state);
        return task;
    }

    static void spendAllowance()
    {
        // Brings the day's count to one above its limit whatever it was before, and uses up the
        // extra tasks as well, so that a claimed task gets no successor.
        player().addTaskCount(CommonData::m_nTaskCountDay + 1 - player().getTaskCount());
        player().addPlusTaskCount(CommonData::m_nTaskPlusCountDay);
    }

    void openTasks(bool fromMap = true)
    {
        open(UITask::create(fromMap));
        waitUntilIdle();
    }

    void waitUntilIdle()
    {
        // Also fails if another screen has come to the front, which is how callers notice a dialog
        // that closed too early.
        waitFor([&] { return frontAs<UITask>().getIsIdle(); }, "the panels");
    }

    bool isShown(const std::string& name) const { return front()->find(name)->isShown(); }
};

TEST(TaskWording, SubstitutesOnlyTheGoal)
{
    EXPECT_EQ(withGoal("Win %d levels", 12), "Win 12 levels");
    // Only the first %d takes the goal. Later ones and other specifiers stay as they are, %%
    // becomes a single % and a lone % at the end is kept.
    EXPECT_EQ(withGoal("%s%n %d of %d, 100%% %", 3), "%s%n 3 of %d, 100% %");
    // The pair %% is read first, so the d after it is plain text and the goal is not used.
    EXPECT_EQ(withGoal("%%d", 3), "%d");
}

TEST_F(UITaskTest, ARunningTaskShowsItsProgressUntilItIsComplete)
{
    startEmpty();
    TaskInfo& task = deal(0, TaskRewardType::Lives, TaskStaus::Running);
    task.addNowCompleteCount(4);
    openTasks();
    EXPECT_EQ(text("Panel_Task1/Label_TaskContent"), "Play 15 levels");
    EXPECT_EQ(text("Panel_Task1/Label_Progress"), "4/15");
    EXPECT_EQ(text("Panel_Task1/Label_Reward"), "+3");
    // The last digit of the seconds is left open, which allows up to ten seconds between dealing
    // the task and reading the label.
    EXPECT_THAT(text("Panel_Task1/Label_TaskTime"), StartsWith("23:59:5"));
    EXPECT_FALSE(isShown("Button_Clum"));
    EXPECT_FALSE(isShown("Panel_Task3"));

    // 4 + 11 reaches the goal of 15 while the dialog is open, so the panel has to change without
    // being reopened.
    task.addNowCompleteCount(11);
    wait(0.1f);
    EXPECT_TRUE(isShown("Button_Clum"));
    EXPECT_FALSE(isShown("Label_TaskTime"));
}

TEST_F(UITaskTest, PaysEachKindOfRewardAndCountsItUp)
{
    using enum UITools::AddType;
    const std::tuple<TaskRewardType, UITools::AddType, const char*> kinds[] = {
        {TaskRewardType::Coins, Coins, "Label_Coin"},
        {TaskRewardType::WildProps, WildCard, "Label_WildCount"},
        {TaskRewardType::VolcanicProps, VolcanicCard, "Label_VolcanicCount"},
        {TaskRewardType::Lives, Life, "Label_FreeCount"},
    };
    startEmpty();
    // Two additions give 4,000,000,000, more than a 32-bit int can hold, so both the sum and its
    // label are tested beyond that range.
    player().addCurrentCoin(2'000'000'000);
    player().addCurrentCoin(2'000'000'000);
    for (const auto& [reward, goods, label] : kinds) {
        const long long expected = ownedGoods(goods) + deal(1, reward, TaskStaus::Complete).getTaskRewardCount();
        openTasks();
        press("Panel_Task2/Button_Clum");
        wait(3);
        EXPECT_EQ(ownedGoods(goods), expected) << label;
        EXPECT_EQ(text(label), tarv::StringTools::toThousandPlaceString(expected));
        back();
        until("UILayer");
    }
    // Of the four rewards, only the coins are reported.
    EXPECT_THAT(javaCalls, Contains(StartsWith("bonus_")).Times(1));
    EXPECT_THAT(javaCalls, Contains("bonus_Umeng(4000, 9)"));
}

TEST_F(UITaskTest, ClaimsThatOverlapOrAreCutShortArePaidOnce)
{
    givenPlayer([](UserData& player) { advanceTo(player, CommonData::m_nUnlockTaskLevel); });
    givenPlayer([&](UserData& player) {
        player.addLifeCount(-player.getLifeCount());
        for (int slot = 0; slot < TaskManager::SlotCount; ++slot)
            deal(slot, TaskRewardType::Lives, TaskStaus::Complete);
        spendAllowance();
    });
    inEarlierRun([&] {
        startEmpty();
        openTasks();
        // Claims the first task twice and the second while the first is still being paid.
        for (const std::string panel : {"Panel_Task1", "Panel_Task1", "Panel_Task2"})
            press(panel + "/Button_Clum");
        wait(1.05f);
        // The third claim is cut short by closing the dialog at once. Three tasks of three lives
        // each must still give 9.
        press("Panel_Task3/Button_Clum");
        press("Button_Close");
        until("UILayer");
    });
    startEmpty();
    openTasks();
    EXPECT_EQ(player().getLifeCount(), 9);
    EXPECT_FALSE(tasks().getIsHavaTask());
    EXPECT_TRUE(isShown("Label_AllOver"));
}

TEST_F(UITaskTest, ExpiredTasksAreReplacedWhileTheAllowanceLasts)
{
    startEmpty();
    UITask::checkTaskInfo();
    player().addTaskCount(CommonData::m_nTaskCountDay - 1 - player().getTaskCount());
    const auto dismiss = [&](int slot) {
        tasks().getTaskInfo(slot)->setTaskStaus(TaskStaus::Expired);
        step();
        press("Panel_Task" + std::to_string(slot + 1) + "/Button_TimeOut");
        // Back is pressed while the panel is still changing. The dialog must ignore it, or the
        // wait for idle panels would not find it in front.
        back();
        waitUntilIdle();
        return tasks().getTaskInfo(slot) != nullptr;
    };

    openTasks();
    EXPECT_FALSE(dismiss(1));
    // One task is left in the day's allowance. Slot 0 takes it, and the next dismissal leaves the
    // slot empty.
    EXPECT_TRUE(dismiss(0));
    EXPECT_TRUE(isShown("Label_TaskTime"));
    EXPECT_FALSE(dismiss(0));
    back();
    until("UILayer");

    openTasks();
    EXPECT_EQ(player().getTaskCount(), 9);
    // Opening the dialog again has filled slot 0, which dismiss relies on because it uses the task
    // without a null check.
    EXPECT_FALSE(dismiss(0));
    UITask::checkTaskInfo();
    EXPECT_FALSE(tasks().getIsHavaTask());
}

TEST_F(UITaskTest, ATapBesideThePanelsClosesItAndLetsTheMapGoOn)
{
    startEmpty();
    std::vector<std::string> heard;
    for (const char* message : {CommonData::m_sMessageUpTaskButton, CommonData::m_sMessageCanHandleNextLevel})
        engine::notifications().observe(this, message, [&heard, message](void*) { heard.emplace_back(message); });

    for (const bool fromMap : {true, false}) {
        openTasks(fromMap);
        press("Panel_Task1/Label_TaskContent");
        wait(1);
        ASSERT_EQ(frontName(), "UITask");
        tap({20, 400});
        until("UILayer");
    }
    // Both rounds post the first message, but only the one not opened from the map posts the
    // second.
    EXPECT_THAT(heard, ElementsAre("Msg_UpTaskButton", "Msg_UpTaskButton", "Msg_NextGame"));
    // The observers hold a reference to the local list, so they must go before it does.
    engine::notifications().forgetAll(this);
}

} // namespace
