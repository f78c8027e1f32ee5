#pragma once

#include "core/time/MyTime.h"

#include <atomic>
#include <functional>
#include <map>
#include <string>

namespace engine {
struct HttpResponse;
}

namespace tarv {

/// The game's time: the device clock, corrected by the "Date" header of a web server so that setting the clock does
/// not move countdowns and daily rewards. The time may be read on any thread; requests belong to the main thread.
class TimeTools
{
public:
    /// Told whether a time was learnt, and the offset that holds from now on.
    using NetTimeCallback = std::function<void(bool ok, long long offset)>;

    /// Network time minus device time, in milliseconds.
    static inline std::atomic<long long> g_nTimeDiffent = 0;

    static long long getTimestamp() { return getLocalTimestamp() + g_nTimeDiffent; }
    static MyTime getNowTime() { return MyTime(getTimestamp()); }
    static MyTime getTimeWithTimestamp(long long timestamp) { return MyTime(timestamp); }
    static bool isSameDay(long long a, long long b) { return MyTime(a).getDayToOrigin() == MyTime(b).getDayToOrigin(); }
    static double secondsBetween(long long from, long long to) { return (static_cast<double>(to) - from) / 1000; }

    /// The uncorrected device clock.
    static long long getLocalTimestamp();
    /// The uncorrected device clock, without the weekday.
    static MyTime getLocalTimes();

    /// Replaces the hosts of the build settings. They may be the same.
    static void setNetTimeHosts(std::string first, std::string second);
    /// Asks the first host and, if that fails, the second. Calls back exactly once, and never before returning.
    static void asynNetTime(NetTimeCallback callback);
    static void sendAsynNetTime(const std::string& address, NetTimeCallback callback);
    static void getNetTimeCallback(const engine::HttpResponse& response);

private:
    static inline std::map<int, NetTimeCallback> m_mapGetNetCallbacks;
    static inline int g_nGetNetCallbackID = 0;
};

} // namespace tarv
