/*
 * Loads the shipped configuration and task table and checks that they give the task code what it
 * needs: goals, rewards, time limits, one-number descriptions and enough tasks for a day.
 */
#include "board/data/GameData.h"
#include "progress/PlayerFixture.h"

#include <set>

namespace {

class ShippedTasks : public PlayerFixture
{
protected:
    ShippedTasks()
    {
        // The search path has to come first, since the two calls below read their tables through
        // it.
        engine::Files::addSearchPath(TABLEWREN_CONTENT_DIR "/game");
        data->initConfig();
        tasks().init();
    }

    GameData* data = GameData::getInstance();
};

} // namespace

TEST_F(ShippedTasks, EveryOneHasAGoalARewardAndADescriptionInEveryLanguage)
{
    ASSERT_EQ(data->getLanguageConfig()->size(), 4);
    tarv::Config config;
    for (const auto& [id, row] : config.getConfigFile("text/task.txt")->getAllTables()) {
        SCOPED_TRACE(id);
        const TaskInfo task(now, TaskConfigInfo(row.get()));
        const TaskConfigInfo& definition = task.getTaskConfigInfo();
        EXPECT_GT(task.getTaskNeedCompleteCount(), 1);
        EXPECT_GT(task.getTaskRewardCount(), 0);
        EXPECT_GT(task.getNowPlayTime(), 0);
        EXPECT_NE(definition.getTaskRewardType(), TaskRewardType::None);
        // The description is a format with exactly one %d and no other percent sign.
        for (const auto& [language, _] : data->getLanguageConfig()->getAllTables())
            EXPECT_THAT(data->getConfigTaskDes(language)->getString(definition.getTaskName(), "des"),
                        testing::MatchesRegex("[^%]*%d[^%]*"));
    }
}

TEST_F(ShippedTasks, FillADayWithoutRepeats)
{
    std::set<int> ids;
    for (int dealt = 0; dealt < CommonData::m_nTaskCountDay; ++dealt)
        ids.insert(tasks().creatTask(TaskManager::GeneralSlot, now)->getTaskConfigInfo().getTaskID());
    // The set drops repeated ids, so a single repeat leaves it too small.
    EXPECT_THAT(ids, testing::SizeIs(CommonData::m_nTaskCountDay));
    EXPECT_NE(tasks().creatTask(TaskManager::ExtraSlot, now), nullptr);
}
