#pragma once

#include "engine/net/HttpTransport.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct HttpResponse;

/// A GET request. The tag and the user value are the sender's own and come back with the answer.
struct HttpRequest
{
    std::string url;
    std::string tag;
    double userValue = 0;
    std::function<void(const HttpResponse&)> onResponse;
};

struct HttpResponse : HttpResult
{
    HttpRequest request;
};

/// Sends requests in the background. Each gets exactly one answer, from `poll` and never from inside `send`.
class HttpClient
{
public:
    static HttpClient& shared();

    HttpClient();
    ~HttpClient();

    /// Replaces the network. Call it before anything is sent.
    void setTransport(std::unique_ptr<HttpTransport> transport);

    /// For every request sent from now on.
    void setTimeouts(HttpTimeouts timeouts) { m_timeouts = timeouts; }

    void send(HttpRequest request);

    /// Once a frame: delivers the answers that have arrived.
    void poll();

private:
    HttpTimeouts m_timeouts;
    std::map<int, HttpRequest> m_inFlight;
    int m_nextId = 0;

    std::mutex m_arrivedMutex;
    std::vector<std::pair<int, HttpResult>> m_arrived;

    // Last, so that its thread has ended before the members it reports to are destroyed.
    std::unique_ptr<HttpTransport> m_transport;
};

} // namespace engine
