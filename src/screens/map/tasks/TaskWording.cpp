/*
 * Turns a task's definition into what the player reads and receives: a description with the goal
 * filled in, and the kind of prize with its icon. describeTask fetches the text for the selected
 * language and passes it through withGoal, falling back to a fixed marker when the table or the
 * entry is missing.
 */
#include "screens/map/tasks/TaskWording.h"

#include "board/data/GameData.h"
#include "core/config/ConfigFile.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskInfo.h"

std::string describeTask(const TaskInfo& task)
{
    constexpr const char* kNoDescription = "HAVE_NO_TABLE";
    const auto* texts = GameData::getInstance()->getConfigTaskDes(UserData::getInstance()->getSelectLanagerName());
    if (!texts)
        return kNoDescription;
    return withGoal(texts->getString(task.getTaskConfigInfo().getTaskName(), "des", kNoDescription),
                    task.getTaskNeedCompleteCount());
}

std::string withGoal(std::string_view description, int goal)
{
    std::string text;
    bool hasGoal = false;
    while (!description.empty()) {
        // With goal 5, "Win %d at 100%%" becomes "Win 5 at 100%". A second "%d" is copied as it
        // stands, and "%%d" comes out as "%d", since both per cent signs are consumed together.
        const bool isGoal = !hasGoal && (description.starts_with("%d") || description.starts_with("%i"));
        text += isGoal ? std::to_string(goal) : std::string(1, description.front());
        description.remove_prefix(isGoal || description.starts_with("%%") ? 2 : 1);
        hasGoal |= isGoal;
    }
    return text;
}

std::optional<TaskPrize> prizeOf(const TaskInfo& task)
{
    using enum UITools::AddType;
    switch (task.getTaskConfigInfo().getTaskRewardType()) {
    case TaskRewardType::Coins:
        return TaskPrize{Coins, "gold_a4.png"};
    case TaskRewardType::WildProps:
        return TaskPrize{WildCard, "pack_poker_gold_small.png"};
    case TaskRewardType::VolcanicProps:
        return TaskPrize{VolcanicCard, "pack_poker_shell.png"};
    case TaskRewardType::Lives:
        return TaskPrize{Life, "pack_free.png"};
    case TaskRewardType::None:
        break;
    }
    // Reached for None and for a value outside the cases.
    return std::nullopt;
}
