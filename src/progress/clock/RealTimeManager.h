#pragma once

#include "core/base/Singleton.h"

/// Runs the player's countdowns: to the harvest, to midnight and to the end of each task.
/// No frames pass in the background, so the time spent there is applied in one step afterwards.
class RealTimeManager : public tarv::Singleton<RealTimeManager>
{
public:
    /// Starts the tick of every frame.
    void init();
    void updata(double seconds);

    void checkTime();
    void recordWithOnPause() { checkTime(); }
    /// Call it once the network time is known again, so that the device clock cannot be used to skip a wait.
    void recordWithOnResume();

private:
    long long m_nPauseTime = 0;
};
