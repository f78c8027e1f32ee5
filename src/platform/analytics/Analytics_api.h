/*
 * Turns static C++ calls into calls of Java methods, found by name on one shared JavaClass.
 * Several C++ names differ from the Java ones, as with useATool_Umeng and "use_Umeng", so the
 * string is what ties a method to the Java side and must change together with it. No values are
 * filtered here; callers such as Handler_Analytics decide what is reported.
 */
#pragma once

#include "engine/java/JavaClass.h"
#include "platform/JavaClasses.h"

/// The methods of the Java class that reports to the analytics services.
class Analytics_api
{
public:
    using Text = const std::string&;

    static void triggerAnEvent_Umeng(Text event) { g_cJava.call("triggerAnEvent_Umeng", event); }
    static void startALevel_Umeng(Text level) { g_cJava.call("startLevel_Umeng", level); }
    static void finishALevel_Umeng(Text level) { g_cJava.call("finishLevel_Umeng", level); }
    static void failALevel_Umeng(Text level) { g_cJava.call("failLevel_Umeng", level); }
    static void useATool_Umeng(Text tool, int count, double price) { g_cJava.call("use_Umeng", tool, count, price); }
    static void getBonus_Umeng(double coins, int source) { g_cJava.call("bonus_Umeng", coins, source); }
    static void setLevelOfUser_Umeng(int level) { g_cJava.call("setUserLevel_Umeng", level); }

    // The coins are cut to an int for this service, so 99.9 would arrive as 99.
    static void payRealMoney_Umeng(double price, int count, double coins)
    {
        g_cJava.call("pay_Umeng", price, count, static_cast<int>(coins));
    }

    // Here the coins stay a double, unlike in payRealMoney_Umeng.
    static void payRealMoney_Appsflyer(double price, int count, double coins)
    {
        g_cJava.call("payRealMoney_Appsflyer", price, count, coins);
    }

    static void archievedLevel_Appsflyer(Text level) { g_cJava.call("archievedLevel_Appsflyer", level); }
    static void archievedLevel_Firebase(Text level) { g_cJava.call("archievedLevel_Firebase", level); }
    static void archievedLevel_Facebook(Text level) { g_cJava.call("archievedLevel_Facebook", level); }
    static void initSDK_Tenjin() { g_cJava.call("initSDK_Tenjin"); }
    static void logEvent(Text name, Text value) { g_cJava.call("logEvent", name, value); }

private:
    static constexpr engine::JavaClass g_cJava{JavaClasses::analytics};
};
