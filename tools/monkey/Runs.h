#pragma once

#include "monkey/Session.h"

#include <vector>

namespace monkey {

struct RunsPlan
{
    std::vector<SessionPlan> sessions;
    int jobs = 1;
};

/// Plays each session in a process of its own, so that the sanitizers judge each at its exit, and prints a line for
/// each as it ends. False if any had a fault or did not end well.
bool playSessions(const RunsPlan& plan);

/// The line that a session's process prints last, and that `playSessions` reads back.
std::string summaryOf(const SessionResult& result);

} // namespace monkey
