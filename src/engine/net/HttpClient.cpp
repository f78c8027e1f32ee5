/*
 * Hands requests to a transport and keeps them by number until the answer comes: the transport's
 * completion, on whatever thread, only files the result, and `poll` runs the handlers on its
 * caller's thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlTransport.h"

#include <utility>

namespace engine {

HttpClient& HttpClient::shared()
{
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_transport(std::make_unique<CurlTransport>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport)
{
    m_transport = std::move(transport);
}

void HttpClient::send(HttpRequest request)
{
    const int id = m_nextId++;
    const HttpRequest& sent = m_inFlight[id] = std::move(request);
    m_transport->get(sent.url, m_timeouts, [this, id](HttpResult result) {
        const std::lock_guard lock(m_arrivedMutex);
        m_arrived.emplace_back(id, std::move(result));
    });
}

void HttpClient::poll()
{
    // The answers are taken out and the lock released before handlers run, so a handler may call
    // `send` even if the transport answers at once.
    std::unique_lock lock(m_arrivedMutex);
    auto arrived = std::exchange(m_arrived, {});
    lock.unlock();

    for (auto& [id, result] : arrived) {
        const HttpResponse response{std::move(result), std::move(m_inFlight.extract(id).mapped())};
        if (response.request.onResponse)
            response.request.onResponse(response);
    }
}

} // namespace engine
