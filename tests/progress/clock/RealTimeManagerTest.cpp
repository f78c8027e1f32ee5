/*
 * Checks that three countdowns, for the harvest, the night and a task, follow both the frames and
 * the time spent away.
 */
#include "progress/clock/RealTimeManager.h"

#include "engine/scene/Scheduler.h"
#include "progress/PlayerFixture.h"

namespace {

class Countdowns : public PlayerFixture
{
protected:
    // The task and the harvest time are set up before the clock is initialised. From noon, 2
    // hours, 12 hours and 24 hours are left.
    Countdowns()
    {
        useTasks("1 4 T 3 1 500 V 24");
        reload();
        player().resetHarvestTime();
        task = tasks().creatTask(TaskManager::ExtraSlot, now);
        clock->init();
    }

    void stayAway(long long milliseconds)
    {
        clock->recordWithOnPause();
        now += milliseconds;
        clock->recordWithOnResume();
    }

    RealTimeManager* clock = RealTimeManager::getInstance();
    TaskInfo* task;
};

} // namespace

TEST_F(Countdowns, AnHourOfFramesTakesOffAnHour)
{
    // 216,000 steps of a rounded 1/60 second add up inexactly, hence the tolerance.
    for (int frame = 0; frame < 3600 * 60; ++frame)
        engine::scheduler().step(1.0f / 60);
    EXPECT_NEAR(player().getHarvestRewardTime(), 3600, 0.01);
    EXPECT_NEAR(player().getTimeToNight(), 11 * 3600, 0.01);
    EXPECT_NEAR(task->getNowPlayTime(), 23 * 3600, 0.01);
}

TEST_F(Countdowns, TimeAwayCountsButAnEndedCountdownStaysEnded)
{
    // The harvest has only 2 of these 3 hours left and stops at 0.
    stayAway(3 * Hour);
    EXPECT_EQ(player().getHarvestRewardTime(), 0);
    EXPECT_EQ(player().getTimeToNight(), 9 * 3600);

    // Setting the clock back an hour lengthens the running countdowns, 9 to 10 and 21 to 22 hours,
    // but does not revive the harvest.
    stayAway(-Hour);
    EXPECT_TRUE(player().getIsCanHarvestReward());
    EXPECT_EQ(player().getTimeToNight(), 10 * 3600);
    EXPECT_EQ(task->getNowPlayTime(), 22 * 3600);
}
