/*
 * Runs downloads side by side on one worker thread through a libcurl multi handle. `get` only
 * queues a transfer and wakes the worker, which moves it to the running list, drives it and
 * reports its end from its own thread. The mutex guards the queue and the worker's start; the
 * running list belongs to the worker until the destructor has joined it.
 */
#include "engine/net/CurlTransport.h"

#include <algorithm>

namespace engine {
namespace {

// libcurl wakes the worker sooner whenever a transfer needs it.
constexpr int longestSleepMilliseconds = 60'000;

} // namespace

CurlTransport::CurlTransport()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport()
{
    if (m_worker.joinable()) {
        m_worker.request_stop();
        curl_multi_wakeup(m_multi);
        m_worker.join();
    }
    for (const CurlTransfer& transfer : m_running)
        curl_multi_remove_handle(m_multi, transfer.handle());
    m_running.clear();
    m_queued.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void CurlTransport::get(const std::string& url, HttpTimeouts timeouts, Completion done)
{
    const std::lock_guard lock(m_queueMutex);
    m_queued.emplace_back(url, timeouts, std::move(done));
    if (!m_worker.joinable())
        m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    curl_multi_wakeup(m_multi);
}

void CurlTransport::work(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        startQueued();
        int unfinished = 0;
        curl_multi_perform(m_multi, &unfinished);
        finishEnded();
        // A wakeup sent after `startQueued` but before this call is not lost: libcurl keeps it,
        // and the poll returns at once.
        curl_multi_poll(m_multi, nullptr, 0, longestSleepMilliseconds, nullptr);
    }
}

void CurlTransport::startQueued()
{
    const std::lock_guard lock(m_queueMutex);
    for (const CurlTransfer& transfer : m_queued)
        curl_multi_add_handle(m_multi, transfer.handle());
    m_running.splice(m_running.end(), m_queued);
}

void CurlTransport::finishEnded()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        const auto transfer = std::ranges::find(m_running, message->easy_handle, &CurlTransfer::handle);
        // The result is read first, because removing the handle invalidates the message.
        transfer->finish(message->data.result);
        curl_multi_remove_handle(m_multi, transfer->handle());
        m_running.erase(transfer);
    }
}

} // namespace engine
