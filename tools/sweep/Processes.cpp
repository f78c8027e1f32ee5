#include "sweep/Processes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>

namespace sweep {
namespace {

constexpr unsigned kSecondsUntilHung = 600;
/// Enough for a sanitizer's report.
constexpr std::size_t kLogLinesShown = 100;

std::string logPath(int child, const std::string& logFolder)
{
    return logFolder + "/" + std::to_string(child) + ".log";
}

} // namespace

int startChild(const std::function<void()>& work, const std::string& logFolder)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("Cannot start a process");
    if (child > 0)
        return child;

    // Nothing may unwind into the parent's part of the stack, whose objects the parent still uses.
    try {
        const int log = creat(logPath(getpid(), logFolder).c_str(), S_IRUSR | S_IWUSR);
        if (log < 0 || dup2(log, STDERR_FILENO) < 0)
            throw std::runtime_error("Cannot write a log in " + logFolder);
        showSignOfLife();
        work();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

void showEndOfLog(int child, const std::string& logFolder)
{
    std::ifstream log(logPath(child, logFolder));
    std::deque<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
        if (lines.size() > kLogLinesShown)
            lines.pop_front();
    }
    for (const std::string& line : lines)
        std::fprintf(stderr, "%s\n", line.c_str());
}

EndedChild findEndedChild()
{
    int status = 0;
    const pid_t child = waitpid(-1, &status, WNOHANG);
    if (child <= 0)
        return {};
    if (WIFSIGNALED(status))
        return {child, WTERMSIG(status) == SIGALRM ? "it hung" : strsignal(WTERMSIG(status))};
    return {child, status == 0 ? "" : "it failed"};
}

void showSignOfLife()
{
    alarm(kSecondsUntilHung);
}

} // namespace sweep
