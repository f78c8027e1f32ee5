#pragma once

#include <string>

enum class ANALYTICS_EVENT
{
    /// Also counts a store display in the player's record.
    LackOfCoins = 0,
    WatchRewardVideo = 1,
    FinishAllLevels = 2,
};

enum class ANALYTICS_TOOL
{
    WildCard = 0,
    VolcanicCard = 1,
    PreLevelWild = 2,
    PreLevelWildColor = 3,
    PreLevelRemove = 4,
    Undo = 5,
    AddFiveCards = 6,
    AddThreeCards = 7,
    StartLevel = 8,
    StartLevelFree = 9,
};

/// Where coins given to the player came from.
enum class ANALYTICS_BONUS_ID
{
    FreeLottery = 2,
    Harvest = 3,
    Level = 4,
    Lottery = 5,
    /// The balance mode's gift too.
    DailyBonus = 6,
    Pets = 7,
    FirstTask = 8,
    SecondTask = 9,
    Other = 10,
};

/// What the game reports, and which analytics service hears of it. Numbers outside the enumerations are dropped.
class Handler_Analytics
{
public:
    /// Starts the install-attribution service, once per install.
    static void initTenjin();

    static void TriggerAnEvent(ANALYTICS_EVENT event);
    static void useATool(ANALYTICS_TOOL tool, int value);
    static void getCoinsBonus(int coins, ANALYTICS_BONUS_ID source);
    static void payRealMoney(double price, int coins);
    static void logEvent(const std::string& name, const std::string& value);

    static void startALevel(int level);
    static void finishALevel(int level);
    static void failALevel(int level);
    static void setLevelOfUser(int level);
    /// Only level 15 is reported.
    static void archievedLevel(int level);

    /// This platform has no advertising id to ask for.
    static void requestIDFAofDevice() {}
};
