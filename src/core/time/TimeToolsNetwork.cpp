/*
 * Learns how far the device clock is off by asking one web host and then, if need be, another.
 * Each request parks its callback in a map under a fresh number, which travels as the request's
 * user value and finds the callback again when the response arrives. The map and the counter have
 * no lock; only the offset is atomic.
 */
#include "core/config/BuildSettings.h"
#include "core/time/HttpDate.h"
#include "core/time/TimeTools.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace tarv {

namespace {

constexpr HttpTimeouts Timeouts{.connect = 4, .read = 4};
constexpr int StatusOk = 200;

std::string g_sFirstHost = BuildSettings::firstTimeHost;
std::string g_sSecondHost = BuildSettings::secondTimeHost;

} // namespace

void TimeTools::setNetTimeHosts(std::string first, std::string second)
{
    g_sFirstHost = std::move(first);
    g_sSecondHost = std::move(second);
}

void TimeTools::asynNetTime(NetTimeCallback callback)
{
    sendAsynNetTime(g_sFirstHost, std::move(callback));
}

void TimeTools::sendAsynNetTime(const std::string& address, NetTimeCallback callback)
{
    const int id = ++g_nGetNetCallbackID;
    // Taken before the move below, after which `callback` can no longer be tested.
    const char* tag = callback ? "1" : "0";
    m_mapGetNetCallbacks[id] = std::move(callback);

    HttpClient::shared().setTimeouts(Timeouts);
    HttpClient::shared().send(
        {.url = address, .tag = tag, .userValue = static_cast<double>(id), .onResponse = getNetTimeCallback});
}

void TimeTools::getNetTimeCallback(const HttpResponse& response)
{
    // Extracting the entry means that a callback is run or handed on only once.
    auto pending = m_mapGetNetCallbacks.extract(static_cast<int>(response.request.userValue));
    NetTimeCallback callback = pending ? std::move(pending.mapped()) : nullptr;

    const auto serverTime = response.status == StatusOk ? readHttpDate(response.headers) : std::nullopt;
    // The address tells the attempts apart. After the second host has failed, or the first when
    // both are the same, the callback gets false and the offset learnt earlier.
    if (!serverTime && response.request.url != g_sSecondHost) {
        sendAsynNetTime(g_sSecondHost, std::move(callback));
        return;
    }

    if (serverTime)
        g_nTimeDiffent = *serverTime - getLocalTimestamp();
    if (callback)
        callback(serverTime.has_value(), g_nTimeDiffent);
}

} // namespace tarv
