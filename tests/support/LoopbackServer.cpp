/*
 * Answers HTTP requests from a thread of its own, one connection at a time, with texts that the
 * test has stored by path. The test's thread and the server's share the answers and the request
 * log under one mutex. A connection without an answer is kept open until the destructor, which
 * must stop the thread before it closes anything.
 */
#include "support/LoopbackServer.h"

#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace {

// Reads up to the blank line that ends the headers, and ignores a body. Empty if the client hangs
// up before that.
std::string readTarget(int connection)
{
    std::string request;
    std::array<char, 1024> block;
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, block.data(), block.size(), 0);
        if (count <= 0)
            return {};
        request.append(block.data(), count);
    }
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1", the text between the first two spaces.
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

} // namespace

LoopbackServer::LoopbackServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    setenv("no_proxy", "127.0.0.1", 1);

    // The port is left at zero, so the system picks a free one, and getsockname writes it back
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (bind(m_socket, generic, length) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &length) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");

    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer()
{
    // This wakes the thread from accept with an error, which ends its loop. Once it is joined,
    // m_waiting can be read without the lock.
    shutdown(m_socket, SHUT_RDWR);
    m_thread.join();
    close(m_socket);
    for (const int connection : m_waiting)
        close(connection);
}

std::string LoopbackServer::serve(const std::string& path, int status, const std::string& body,
                                  const std::string& headers)
{
    return serveRaw(path, "HTTP/1.1 " + std::to_string(status) + " Answer\r\nConnection: close\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body);
}

std::string LoopbackServer::serveRaw(const std::string& path, std::string answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[path] = std::move(answer);
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::acceptConnections()
{
    for (int connection = 0; (connection = accept(m_socket, nullptr, nullptr)) >= 0;)
        answer(connection);
}

void LoopbackServer::answer(int connection)
{
    const std::string target = readTarget(connection);
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(target);

    // The log keeps the query, but answers are found without it.
    const auto found = m_answers.find(target.substr(0, target.find('?')));
    if (found == m_answers.end()) {
        m_waiting.push_back(connection);
        return;
    }
    // With the flag, a client that has hung up causes an error here and not a signal that ends the
    // process.
    send(connection, found->second.data(), found->second.size(), MSG_NOSIGNAL);
    close(connection);
}

bool pollHttpUntil(const std::function<bool()>& done)
{
    for (int milliseconds = 0; milliseconds < 30'000 && !done(); ++milliseconds) {
        usleep(1000);
        engine::HttpClient::shared().poll();
    }
    // Asks once more after the loop, so `done` must go on holding once it has held.
    return done();
}
