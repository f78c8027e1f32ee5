/*
 * Feeds elapsed seconds into the countdowns, from a scheduled tick and, after a pause, from the
 * difference between two timestamps. Both ways end in the same update, so a long absence counts as
 * one large frame.
 */
#include "progress/clock/RealTimeManager.h"

#include "core/time/TimeTools.h"
#include "engine/scene/Scheduler.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"

#include <algorithm>

using tarv::TimeTools;

namespace {

/// A countdown that has ended stays so, even when the clock is put back.
double countDown(double left, double seconds)
{
    // With 5 seconds left, 8 elapsed give 0, not -3.
    return left > 0 ? std::max(left - seconds, 0.0) : left;
}

} // namespace

void RealTimeManager::init()
{
    checkTime();
    engine::scheduler().schedule(this, "REALTIME", [this](float elapsed) { updata(elapsed); });
}

void RealTimeManager::updata(double seconds)
{
    UserData* player = UserData::getInstance();
    player->setHarvestRewardTime(countDown(player->getHarvestRewardTime(), seconds));
    player->setTimeToNight(countDown(player->getTimeToNight(), seconds));
    TaskManager::getInstance()->updata(seconds);
}

void RealTimeManager::checkTime()
{
    m_nPauseTime = TimeTools::getTimestamp();
}

void RealTimeManager::recordWithOnResume()
{
    // m_nPauseTime stays as it was, so each resume needs its own checkTime before it.
    updata(TimeTools::secondsBetween(m_nPauseTime, TimeTools::getTimestamp()));
}
