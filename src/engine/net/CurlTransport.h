#pragma once

#include "engine/net/CurlTransfer.h"

#include <list>
#include <mutex>
#include <thread>

namespace engine {

/// The real network: all transfers side by side on one thread, which starts with the first of them. Destroying the
/// transport abandons those that are still running.
class CurlTransport : public HttpTransport
{
public:
    CurlTransport();
    ~CurlTransport() override;

    void get(const std::string& url, HttpTimeouts timeouts, Completion done) override;

private:
    void work(const std::stop_token& stop);
    void startQueued();
    void finishEnded();

    CURLM* m_multi = nullptr;
    std::mutex m_queueMutex;
    std::list<CurlTransfer> m_queued;
    /// The worker's own.
    std::list<CurlTransfer> m_running;
    std::jthread m_worker;
};

} // namespace engine
