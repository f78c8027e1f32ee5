/*
 * Plays many sessions side by side by starting this same program once for each, with the arguments
 * that describe gives. Each process writes its output and its log to files of its own; when it
 * ends, its exit status and the last line of its output decide the verdict. The format of
 * summaryOf is therefore a contract between the two sides: the frame count stands first, and the
 * word "fault" marks a failure.
 */
#include "monkey/Runs.h"

#include "drive/Driver.h"
#include "drive/TemporaryDirectory.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

namespace monkey {
namespace {

/// Enough for a sanitizer's report.
constexpr std::size_t kLogLinesShown = 60;

// One started process. The output and log are paths, read once the process has ended.
struct Running
{
    SessionPlan plan;
    std::string output;
    std::string log;
};

// Holds at most count lines at a time, however long the file is. A file that cannot be opened
// gives an empty string.
std::string lastLines(const std::string& file, std::size_t count)
{
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > count)
            lines.pop_front();
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Starts the process and returns without waiting for it; playSessions collects it by the returned
// id.
pid_t start(const Running& running)
{
    std::vector<std::string> words = {"tablewren-monkey"};
    std::istringstream arguments(describe(running.plan));
    for (std::string word; arguments >> word;)
        words.push_back(word);
    // The content folder is added as one word, apart from the arguments split at spaces above, so
    // that a path with spaces stays whole.
    if (!running.plan.content.empty())
        words.insert(words.end(), {"--content", running.plan.content});
    std::vector<char*> argv;
    // The pointers lead into the strings of words, which must not grow or change from here until
    // the process is started.
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Separate files keep log lines from landing after the summary, which is found as the last
    // line of the output.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, running.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, running.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // The arguments name one save and one seed, so main plays the session in that process instead
    // of starting more. Errors come back as the return value, not through errno.
    const int error = posix_spawn(&child, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw drive::Failure("Cannot start a process");
    return child;
}

/// The session's own line, or why there is none.
std::string judge(const Running& running, int status, bool& isGood)
{
    std::string summary = lastLines(running.output, 1);
    if (!summary.empty())
        summary.pop_back();
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    isGood = ended && summary.find("fault") == std::string::npos;
    if (ended)
        return summary;
    const std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                : "exit status " + std::to_string(WEXITSTATUS(status));
    return summary + (summary.empty() ? "" : "; ") + how + "\n" + lastLines(running.log, kLogLinesShown);
}

} // namespace

std::string summaryOf(const SessionResult& result)
{
    // The frame count must stay first, because playSessions reads the number that begins the line.
    std::string line = std::to_string(result.frames) + " frames, " + std::to_string(result.inputs) + " inputs, " +
                       std::to_string(result.screens) + " screens, " + std::to_string(result.checks) + " checks in " +
                       std::to_string(result.checkFrames) + " frames";
    if (!result.unansweredVideos.empty()) {
        line += ", videos left unanswered on";
        for (const auto& [screen, count] : result.unansweredVideos)
            line += " " + screen + " " + std::to_string(count);
    }
    return result.fault.empty() ? line + ", well" : line + ", fault: " + result.fault;
}

bool playSessions(const RunsPlan& plan)
{
    TemporaryDirectory folder;
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    bool allGood = true;
    long long frames = 0;
    const auto began = std::chrono::steady_clock::now();
    // Fills the free places, then waits for one process to end. With 3 sessions and 2 jobs, the
    // third starts once either of the first two is done.
    while (next < plan.sessions.size() || !running.empty()) {
        while (next < plan.sessions.size() && static_cast<int>(running.size()) < plan.jobs) {
            const std::string name = folder.path() + std::to_string(next);
            Running session{plan.sessions[next++], name + ".out", name + ".log"};
            running.emplace(start(session), session);
        }
        int status = 0;
        // Takes whichever child ends first, so the lines appear in the order of ending, not of
        // starting.
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0)
            throw drive::Failure("Lost the sessions' processes");
        const auto found = running.find(ended);
        if (found == running.end())
            continue;
        bool isGood = false;
        const std::string verdict = judge(found->second, status, isGood);
        allGood &= isGood;
        // Stays 0 when the verdict begins with no number, as when a process was killed before it
        // printed its summary.
        long long played = 0;
        std::sscanf(verdict.c_str(), "%lld", &played);
        frames += played;
        std::printf("%s %s: %s\n", isGood ? "ok  " : "FAIL", describe(found->second.plan).c_str(), verdict.c_str());
        // Shows each line at once, even when the output goes to a pipe or a file and would be
        // buffered.
        std::fflush(stdout);
        // Frees the place for the next session; found must not be used after this.
        running.erase(found);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    std::printf("%zu sessions, %lld frames of random play in %lld s: %s\n", plan.sessions.size(), frames,
                static_cast<long long>(seconds.count()), allGood ? "all well" : "FAULTS");
    return allGood;
}

} // namespace monkey
