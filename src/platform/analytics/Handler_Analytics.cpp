/*
 * Turns the game's typed reports into Analytics_api calls: events and tools become names by their
 * position in a table, and levels become decimal text. Payments go to two services and the
 * milestone level to three, while the other gameplay reports go to one. Two calls also touch
 * stored state: initTenjin() keeps a flag, and TriggerAnEvent() may raise a counter in UserData.
 */
#include "platform/analytics/Handler_Analytics.h"

#include "engine/store/KeyValueStore.h"
#include "platform/analytics/Analytics_api.h"
#include "progress/player/UserData.h"

#include <array>

using namespace engine;

namespace {

constexpr const char* kTenjinStartedKey = "TENJIN_INIT";
constexpr int kReportedLevel = 15;

// The enumerator's number is the index, so the order must follow ANALYTICS_EVENT.
constexpr std::array s_EventString = {"E_LackOfCoins", "E_WatchRewardVideo", "E_FinishAllLevels"};
// Indexed by ANALYTICS_TOOL: Undo is 5 and gives "Tool_BackStep". An entry inserted in the middle
// would rename the tools after it.
constexpr std::array s_ToolString = {
    "Tool_Wild",     "Tool_Tornado",   "Tool_3_Wild",    "Tool_3_Color", "Tool_3_Magnet",
    "Tool_BackStep", "Tool_Add5Cards", "Tool_Add3Cards", "Start_level",  "Start_Level_free",
};

/// Null for a number outside the table.
template <typename Names, typename Number>
const char* nameOf(const Names& names, Number number)
{
    // The cast turns a negative number into a huge one, so one comparison rejects both ends: -1
    // and 3 both miss the three event names.
    const auto index = static_cast<std::size_t>(number);
    return index < names.size() ? names[index] : nullptr;
}

} // namespace

void Handler_Analytics::initTenjin()
{
    KeyValueStore& store = KeyValueStore::shared();
    if (store.getBool(kTenjinStartedKey))
        return;

    // The flag is written and flushed before the start, so an app that stops during it does not
    // start the service again next time.
    store.setBool(kTenjinStartedKey, true);
    store.flush();
    Analytics_api::initSDK_Tenjin();
}

void Handler_Analytics::TriggerAnEvent(ANALYTICS_EVENT event)
{
    if (event == ANALYTICS_EVENT::LackOfCoins)
        UserData::getInstance()->addShowShopCount();
    if (const char* name = nameOf(s_EventString, event))
        Analytics_api::triggerAnEvent_Umeng(name);
}

void Handler_Analytics::useATool(ANALYTICS_TOOL tool, int value)
{
    // Each report stands for one use, with the value sent as its price.
    if (const char* name = nameOf(s_ToolString, tool))
        Analytics_api::useATool_Umeng(name, 1, value);
}

void Handler_Analytics::getCoinsBonus(int coins, ANALYTICS_BONUS_ID source)
{
    // The range test relies on the sources being numbered without gaps from 2 to 10.
    if (source >= ANALYTICS_BONUS_ID::FreeLottery && source <= ANALYTICS_BONUS_ID::Other)
        Analytics_api::getBonus_Umeng(coins, static_cast<int>(source));
}

void Handler_Analytics::payRealMoney(double price, int coins)
{
    Analytics_api::payRealMoney_Umeng(price, 1, coins);
    Analytics_api::payRealMoney_Appsflyer(price, 1, coins);
}

void Handler_Analytics::logEvent(const std::string& name, const std::string& value)
{
    Analytics_api::logEvent(name, value);
}

void Handler_Analytics::startALevel(int level)
{
    Analytics_api::startALevel_Umeng(std::to_string(level));
}

void Handler_Analytics::finishALevel(int level)
{
    Analytics_api::finishALevel_Umeng(std::to_string(level));
}

void Handler_Analytics::failALevel(int level)
{
    Analytics_api::failALevel_Umeng(std::to_string(level));
}

void Handler_Analytics::setLevelOfUser(int level)
{
    Analytics_api::setLevelOfUser_Umeng(level);
}

void Handler_Analytics::archievedLevel(int level)
{
    if (level != kReportedLevel)
        return;

    const std::string text = std::to_string(level);
    Analytics_api::archievedLevel_Facebook(text);
    Analytics_api::archievedLevel_Firebase(text);
    Analytics_api::archievedLevel_Appsflyer(text);
}
