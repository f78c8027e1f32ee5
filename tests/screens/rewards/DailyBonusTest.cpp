#include "core/time/MyTime.h"
#include "screens/rewards/RewardTest.h"
#include "screens/rewards/daily/UIDailyBouns.h"

using namespace testing;
using DailyBonusTest = RewardTest;

TEST_F(DailyBonusTest, CanOnlyBeLeftByClaimingWhichPaysAFifthMoreThanItShows)
{
    givenPlayerAt(1000);
    startWithDialog(UIDailyBouns::create);
    const int& coinMessages = countPosts("Msg_UpCoin");
    EXPECT_EQ(text("Button_Props0"), "+10000");
    EXPECT_EQ(text("Button_Props1"), "+3");
    back();

    const engine::Vec2 claim = centerPixel(locate("Button_Claim"));
    tap(claim);
    tap(claim);
    wait(1.6f);
    keepShot("daily-claimed");
    EXPECT_EQ(coinMessages, 0);
    wait(4);

    EXPECT_FALSE(isDialogShown());
    EXPECT_EQ(coinMessages, 1);
    EXPECT_THAT(callsOf("bonus_Umeng"), ElementsAre("bonus_Umeng(12000, 6)"));
    EXPECT_EQ(savedPurse(), (Purse{12'000, 0, 3}));
    EXPECT_FALSE(player().getIsCanClumRewardDay());
}

TEST_F(DailyBonusTest, ReportsMilestoneDaysOnlyOnTheDaysFirstStart)
{
    const auto expectEvents = [&](long long daysLater, const std::vector<std::string>& events) {
        options.time += daysLater * tarv::MyTime::MillisecondsPerDay;
        inEarlierRun([&] {
            startWithDialog(UIDailyBouns::create);
            EXPECT_EQ(callsOf("logEvent"), events);
            player().savaData();
        });
    };
    expectEvents(0, {});
    expectEvents(2, {});
    expectEvents(1, {R"(logEvent("qz_active_days_3", "3"))", R"(logEvent("qz_stay_days_4", "4"))"});
    expectEvents(0, {});
}
