#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace monkey {

struct SessionPlan
{
    std::string save = "new";
    std::uint64_t seed = 1;
    /// Frames of random play, not counting those of the checks.
    long long frames = 20'000;
    /// Frames of random play between two checks that the game can be left; there is one more at the end.
    long long checkEvery = 10'000;
    std::string content;
};

struct SessionResult
{
    long long frames = 0;
    long long checkFrames = 0;
    int checks = 0;
    long long inputs = 0;
    int screens = 0;
    /// For each screen in front, the videos that it asked for while the host was to leave them unanswered.
    std::map<std::string, int> unansweredVideos;
    /// Empty when all was well.
    std::string fault;
};

/// Plays one session in this process, which can launch the game only once. A fault ends it early.
SessionResult playSession(const SessionPlan& plan);

/// The arguments that play the same session again.
std::string describe(const SessionPlan& plan);

} // namespace monkey
