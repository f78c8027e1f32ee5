/*
 * Reads the device clock through the engine, raw or as a UTC date whose weekday is reset to 0.
 */
#include "core/time/TimeTools.h"

#include "engine/base/Clock.h"

namespace tarv {

long long TimeTools::getLocalTimestamp()
{
    return engine::Clock::now();
}

MyTime TimeTools::getLocalTimes()
{
    MyTime now(getLocalTimestamp());
    now.weekday = 0;
    return now;
}

} // namespace tarv
