#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

/// What the benchmark says while it measures, which takes many minutes. It goes to the standard error that the
/// benchmark was started with, apart from the table on standard output, while the game's log, its children's included,
/// goes to a file of its own: the game logs a line for every screen, which would bury the progress.
class Progress
{
public:
    using Clock = std::chrono::steady_clock;

    /// Sends standard error to a new log file in the temporary directory.
    Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress();

    const std::string& logPath() const { return m_logPath; }
    /// At once, as "tablewren-bench-game: the long run, to level 200".
    void say(const std::string& what);
    /// About once a minute, as "tablewren-bench-game: 57 of 200 levels, 8 min in".
    void atLevel(int levels, int of);
    double minutes() const;

private:
    std::string m_logPath;
    std::FILE* m_terminal = nullptr;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_next = m_start;
};

} // namespace bench
