/*
 * Splits standard error in two: descriptor 2 leads to a log file while this object lives, and
 * progress lines go to a private copy of the original.
 */
#include "Progress.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace bench {
namespace {

constexpr auto kPace = std::chrono::minutes(1);

} // namespace

Progress::Progress()
    : m_logPath((std::filesystem::temp_directory_path() / ("tablewren-bench-game-" + std::to_string(getpid()) + ".log"))
                    .string())
{
    std::fflush(stderr);
    const int log = open(m_logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Copied before dup2() replaces descriptor 2, or the original would be lost. The copy closes
    // on exec, whereas descriptor 2 stays open, so child processes write to the log.
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    m_terminal = terminal < 0 ? nullptr : fdopen(terminal, "w");
    if (log < 0 || !m_terminal || dup2(log, STDERR_FILENO) < 0)
        throw std::runtime_error("Cannot write the game's log to " + m_logPath);
    close(log);
    std::setvbuf(m_terminal, nullptr, _IOLBF, BUFSIZ);
    m_next += kPace;
}

Progress::~Progress()
{
    // Flushed while descriptor 2 still leads to the log, so that buffered text lands there.
    std::fflush(stderr);
    dup2(fileno(m_terminal), STDERR_FILENO);
    std::fclose(m_terminal);
}

void Progress::say(const std::string& what)
{
    std::fprintf(m_terminal, "tablewren-bench-game: %s\n", what.c_str());
}

void Progress::atLevel(int levels, int of)
{
    const Clock::time_point now = Clock::now();
    if (now < m_next)
        return;
    // Counted from now, so a level that takes five minutes is followed by one line, not five.
    m_next = now + kPace;
    say(std::to_string(levels) + " of " + std::to_string(of) + " levels, " +
        std::to_string(static_cast<int>(minutes())) + " min in");
}

double Progress::minutes() const
{
    return std::chrono::duration<double, std::ratio<60>>(Clock::now() - m_start).count();
}

} // namespace bench
