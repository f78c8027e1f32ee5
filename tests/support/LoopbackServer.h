#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A web server on a free port of this machine. A path that it has no answer for is left waiting for ever.
class LoopbackServer
{
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Returns the path's URL. Each header line ends in "\r\n".
    std::string serve(const std::string& path, int status, const std::string& body, const std::string& headers = {});
    /// The same with the bytes of the whole answer.
    std::string serveRaw(const std::string& path, std::string answer);

    std::string url(const std::string& path) const;

    /// What has been asked for, with its query.
    std::vector<std::string> requests() const;

private:
    void acceptConnections();
    void answer(int connection);

    int m_socket;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_answers;
    std::vector<std::string> m_requests;
    std::vector<int> m_waiting;
    std::thread m_thread;
};

/// Delivers the shared HTTP client's answers until `done` holds. False if that takes half a minute.
bool pollHttpUntil(const std::function<bool()>& done);
