#pragma once

#include "framework/helpers/UITools.h"

#include <optional>

class TaskInfo;

/// How a task's definition reads to the player.

/// What the task asks for, in the player's language.
std::string describeTask(const TaskInfo& task);

/// Puts the goal in place of a description's first "%d" or "%i". The text comes from a file, so it is never used as a
/// printf format; but "%%" still stands for a per cent sign.
std::string withGoal(std::string_view description, int goal);

struct TaskPrize
{
    UITools::AddType type;
    const char* frame;
};

/// Nothing for a task that pays nothing.
std::optional<TaskPrize> prizeOf(const TaskInfo& task);
