#pragma once

#include <functional>

namespace engine {

/// The device's wall clock. A host may put a clock of its own in its place, so that a run can be repeated exactly.
class Clock
{
public:
    using Source = std::function<long long()>;

    /// Milliseconds since 1970, UTC. Safe on any thread.
    static long long now();

    /// Call it before other threads read the clock. An empty source brings the device's clock back.
    static void setSource(Source source);
};

} // namespace engine
