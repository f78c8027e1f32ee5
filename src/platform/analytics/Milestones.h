#pragma once

#include "platform/analytics/Handler_Analytics.h"

#include <algorithm>
#include <initializer_list>
#include <string>

/// Reports a count that stands at one of the milestones: the event is the prefix and the count, its value the count.
inline void reportMilestone(const std::string& eventPrefix, int count, std::initializer_list<int> milestones)
{
    if (std::ranges::find(milestones, count) != milestones.end())
        Handler_Analytics::logEvent(eventPrefix + std::to_string(count), std::to_string(count));
}
