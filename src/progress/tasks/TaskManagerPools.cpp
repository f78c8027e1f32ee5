/*
 * Reads the task table into pools and deals tasks from them. init sorts the rows by stars,
 * shuffles the pools and lines up the day's general tasks in m_dayTasks. creatTaskInfo later walks
 * through that list by an index kept in UserData, or draws an extra task at random.
 */
#include "board/data/CommonData.h"
#include "core/config/Config.h"
#include "core/math/MathTools.h"
#include "engine/base/Log.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

using tarv::MathTools;

namespace {

constexpr const char* kTableFile = "text/task.txt";
// Each entry minus 1 indexes m_arrayStarPools, so it must be 1 to 3. A day count above eight would
// pad the array with zeros and break that.
constexpr std::array<int, CommonData::m_nTaskCountDay> kStarsOfTheDay = {1, 1, 2, 1, 1, 3, 1, 2};
constexpr int kStarPoolExchanges = 40;
constexpr int kExtraPoolExchanges = 20;

/// Each exchange cuts the pool in two and swaps a task of the front with one of the back.
void shuffle(TaskManager::Pool& pool, int exchanges)
{
    // The cut needs at least three tasks, so smaller pools keep their order. With last at 4 and a
    // cut of 2, front is 0 to 2 and back is 3 or 4, so the two never coincide.
    const int last = static_cast<int>(pool.size()) - 1;
    if (last < 2)
        return;
    for (int round = 0; round < exchanges; ++round) {
        const int cut = MathTools::randIntNum(1, last - 1);
        const int front = MathTools::randIntNum(0, cut);
        const int back = MathTools::randIntNum(cut + 1, last);
        std::swap(pool[front], pool[back]);
    }
}

} // namespace

void TaskManager::init()
{
    readPools();
    for (Pool& pool : m_arrayStarPools)
        shuffle(pool, kStarPoolExchanges);
    // Has to follow the shuffling, as it takes tasks from the start of each pool.
    dealDayTasks();
    shuffle(m_extraPool, kExtraPoolExchanges);
}

void TaskManager::readPools()
{
    m_arrayStarPools = {};
    m_extraPool.clear();

    tarv::Config config;
    const tarv::ConfigFile* table = config.getConfigFile(kTableFile);
    if (!table)
        return;
    for (const auto& [name, row] : table->getAllTables()) {
        const TaskConfigInfo definition(row.get());
        const int star = definition.getTaskStar();
        // Tested first, because an extra task has 0 stars and would otherwise be left out.
        if (definition.getIsPlusTask())
            m_extraPool.push_back(definition);
        else if (star >= 1 && star <= std::ssize(m_arrayStarPools))
            m_arrayStarPools[star - 1].push_back(definition);
        else
            engine::log("%s: task %s is left out, since it cannot have %d stars", kTableFile, name.c_str(), star);
    }
}

void TaskManager::dealDayTasks()
{
    m_dayTasks.clear();
    // Counts the tasks dealt per star. Two one-star tasks A and B fill the five one-star places as
    // A, B, A, B, A; an empty pool makes the day shorter.
    std::map<int, std::size_t> dealtOfStar;
    // A pool that is too small repeats its tasks.
    for (const int star : kStarsOfTheDay)
        if (const Pool& pool = m_arrayStarPools[star - 1]; !pool.empty())
            m_dayTasks.push_back(pool[dealtOfStar[star]++ % pool.size()]);
}

std::unique_ptr<TaskInfo> TaskManager::creatTaskInfo(long long startTime, bool isExtra)
{
    if (isExtra)
        return randTaskInfo(m_extraPool, startTime);
    if (m_dayTasks.empty())
        return nullptr;

    UserData* player = UserData::getInstance();
    // The remainder starts the list again: with eight tasks, index 9 gives the second.
    const TaskConfigInfo& definition = m_dayTasks[player->getGeneralTaskIndex() % m_dayTasks.size()];
    player->addGeneralTaskIndex();
    return std::make_unique<TaskInfo>(startTime, definition);
}

std::unique_ptr<TaskInfo> TaskManager::randTaskInfo(const Pool& pool, long long startTime)
{
    if (pool.empty())
        return nullptr;
    return std::make_unique<TaskInfo>(startTime, pool[MathTools::randIntNum(static_cast<int>(pool.size()) - 1)]);
}
