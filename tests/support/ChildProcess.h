#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// Another program, which writes its output and its errors to one file, and is ended with this object at the latest.
class ChildProcess
{
public:
    /// The program is looked for on the path.
    ChildProcess(const std::vector<std::string>& command, std::string outputFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    std::string output() const;
    /// As `waitpid` reports it, so 0 is a clean exit. Nothing while it runs.
    std::optional<int> status();
    int waitForStatus();

private:
    std::string m_outputFile;
    pid_t m_id = 0;
    std::optional<int> m_status;
};
