/*
 * Starts a program with its output sent to a file, and ends and reaps it in the destructor if
 * nobody has done so before. The exit status can be fetched from the system once, so both status
 * methods keep it in the same member and later calls answer from there.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string outputFile)
    : m_outputFile(std::move(outputFile))
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command)
        arguments.push_back(const_cast<char*>(word.c_str()));
    // `execvp` finds the end of the list by this null pointer.
    arguments.push_back(nullptr);

    // The program does not inherit this descriptor, but the copies that `dup2` makes stay open in
    // it.
    const int output = open(m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    m_id = fork();
    if (m_id == 0) {
        // A test that is killed for taking too long must leave nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        // Reached only if the program could not be started. `_exit` leaves the buffers and exit
        // handlers copied from the parent alone.
        _exit(127);
    }
    close(output);
    if (m_id < 0)
        throw std::runtime_error("Cannot start " + command.front());
}

ChildProcess::~ChildProcess()
{
    // No signal goes to a process that has been reaped, as its id may belong to another by then.
    if (!status())
        kill(m_id, SIGTERM);
    waitForStatus();
}

std::string ChildProcess::output() const
{
    std::ifstream file(m_outputFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<int> ChildProcess::status()
{
    if (int status = 0; !m_status && waitpid(m_id, &status, WNOHANG) == m_id)
        m_status = status;
    return m_status;
}

int ChildProcess::waitForStatus()
{
    if (int status = 0; !m_status && waitpid(m_id, &status, 0) == m_id)
        m_status = status;
    // -1 stands for a wait that failed.
    return m_status.value_or(-1);
}
