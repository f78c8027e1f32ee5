// The values that describe this device rather than the player. They are kept beside the save and never uploaded.

#include "core/text/StringTools.h"
#include "core/time/TimeTools.h"
#include "engine/store/KeyValueStore.h"
#include "progress/player/UserData.h"

using namespace engine;
using namespace tarv;

namespace {

constexpr const char* kFirstStartKey = "m_nFristGameOpenTime";
constexpr const char* kLastStartKey = "m_nLastGameOpenTime";
constexpr const char* kSignedInKey = "m_bIsHavaLoginInFacebook";

// Loading and storing both walk this table, so a counter added here is covered by both.
constexpr std::pair<const char*, int PlayerState::*> kCounters[] = {
    {"m_nActiveDayCount", &PlayerState::m_nActiveDayCount},
    {"m_nPlayRewardAdsCount", &PlayerState::m_nPlayRewardAdsCount},
    {"m_nLogHarvestCount", &PlayerState::m_nLogHarvestCount},
    {"m_nLogUsePropCount", &PlayerState::m_nLogUsePropCount},
};

/// The day of the first start is day 1, from the moment after it.
int retentionDay(long long firstStart, long long now)
{
    // Counts spans of a day's length, not calendar dates: 30 hours after the first start the
    // division gives 1 and the result is 2. At the first start itself both times are equal and the
    // result is 0.
    return now > firstStart ? static_cast<int>((now - firstStart) / MyTime::MillisecondsPerDay) + 1 : 0;
}

} // namespace

void UserData::loadDeviceValues(long long now)
{
    const KeyValueStore& store = KeyValueStore::shared();
    for (const auto& [key, counter] : kCounters)
        this->*counter = store.getInt(key);
    m_bIsHavaLoginInFacebook = store.getBool(kSignedInKey);

    const long long firstStart = StringTools::toLongLong(store.getString(kFirstStartKey));
    // A stored time that is not positive gives way to now, and the store at the end of this method
    // keeps it for later starts.
    m_nFristGameOpenTime = firstStart > 0 ? firstStart : now;
    m_nRetentionDayCount = retentionDay(m_nFristGameOpenTime, now);

    const std::string lastStart = store.getString(kLastStartKey);
    m_nLastGameOpenTime = StringTools::toLongLong(lastStart);
    // The comparison needs the previous start, so it comes before m_nLastGameOpenTime is
    // overwritten. No stored text means no earlier start, and the active days begin at 1. A second
    // start on the same day changes neither the count nor the time, which therefore stays that of
    // the day's first start.
    m_bIsFirstStartOfDay = lastStart.empty() || !TimeTools::isSameDay(m_nLastGameOpenTime, now);
    if (m_bIsFirstStartOfDay) {
        m_nActiveDayCount = lastStart.empty() ? 1 : m_nActiveDayCount + 1;
        m_nLastGameOpenTime = now;
    }
    storeDeviceValues();
}

void UserData::storeDeviceValues() const
{
    // Sets the values without flushing the store.
    KeyValueStore& store = KeyValueStore::shared();
    store.setString(kFirstStartKey, StringTools::toString(m_nFristGameOpenTime));
    store.setString(kLastStartKey, StringTools::toString(m_nLastGameOpenTime));
    store.setBool(kSignedInKey, m_bIsHavaLoginInFacebook);
    for (const auto& [key, counter] : kCounters)
        store.setInt(key, this->*counter);
}
