/*
 * Gives the time from the host's source when one is set, and otherwise from the system clock.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace engine {
namespace {

// Built on first use, so it is ready even for calls made during static initialization.
Clock::Source& hostSource()
{
    static Clock::Source source;
    return source;
}

} // namespace

long long Clock::now()
{
    using namespace std::chrono;
    if (hostSource())
        return hostSource()();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setSource(Source source)
{
    hostSource() = std::move(source);
}

} // namespace engine
