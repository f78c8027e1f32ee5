/*
 * Checks which analytics calls reach the Java layer, with what arguments and under which
 * signatures. The signatures are compared too because JNI finds a method by its exact signature,
 * which the printed arguments do not reveal.
 */
#include "platform/PlatformTest.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"

using AnalyticsTest = PlatformTest;

TEST_F(AnalyticsTest, NumbersOutsideTheTablesAreDropped)
{
    // Five numbers give three calls, as -1 and 10 fall off the two ends of the table.
    for (const int tool : {-1, 0, 7, 9, 10})
        Handler_Analytics::useATool(static_cast<ANALYTICS_TOOL>(tool), 300);
    EXPECT_CALLS(R"(use_Umeng("Tool_Wild", 1, 300))", R"(use_Umeng("Tool_Add3Cards", 1, 300))",
                 R"(use_Umeng("Start_Level_free", 1, 300))");
    EXPECT_EQ(java.signatures["use_Umeng"], "(Ljava/lang/String;ID)V");

    for (const int source : {1, 2, 10, 11})
        Handler_Analytics::getCoinsBonus(50, static_cast<ANALYTICS_BONUS_ID>(source));
    EXPECT_CALLS("bonus_Umeng(50, 2)", "bonus_Umeng(50, 10)");
    EXPECT_EQ(java.signatures["bonus_Umeng"], "(DI)V");
}

TEST_F(AnalyticsTest, LackOfCoinsAlsoCountsAStoreDisplay)
{
    for (const int event : {-1, 0, 2, 3})
        Handler_Analytics::TriggerAnEvent(static_cast<ANALYTICS_EVENT>(event));
    EXPECT_CALLS(R"(triggerAnEvent_Umeng("E_LackOfCoins"))", R"(triggerAnEvent_Umeng("E_FinishAllLevels"))");
    EXPECT_EQ(UserData::getInstance()->getShowShopCount(), 1);
}

TEST_F(AnalyticsTest, EachServiceHearsWhatConcernsIt)
{
    tarv::AnalyticsManager::getInstance()->init();
    Handler_Analytics::initTenjin();
    // The second start must not reach Java, so one call is expected for the two.
    Handler_Analytics::initTenjin();
    EXPECT_CALLS("initSDK_Tenjin()");

    for (const int level : {14, 15, 16})
        Handler_Analytics::archievedLevel(level);
    EXPECT_CALLS(R"(archievedLevel_Facebook("15"))", R"(archievedLevel_Firebase("15"))",
                 R"(archievedLevel_Appsflyer("15"))");

    // The coins print as 18000 in both calls, but Umeng takes them as an int and Appsflyer as a
    // double. Only the signatures below tell these apart.
    Handler_Analytics::payRealMoney(0.99, 18000);
    EXPECT_CALLS("pay_Umeng(0.99, 1, 18000)", "payRealMoney_Appsflyer(0.99, 1, 18000)");
    EXPECT_EQ(java.signatures["pay_Umeng"], "(DII)V");
    EXPECT_EQ(java.signatures["payRealMoney_Appsflyer"], "(DID)V");
}
