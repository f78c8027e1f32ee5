/*
 * Checks the daily bonus dialog and the day counting that happens when the game starts. The
 * counting tests move the clock forward between runs and save in each one, so every run builds on
 * the days recorded by those before it.
 */
#include "core/time/MyTime.h"
#include "engine/store/KeyValueStore.h"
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

    // The position is taken once, so that the second tap lands on the same spot whatever the first
    // did to the button. Both together must pay once: 10000 and a fifth, 12000.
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
        // The clock adds up over the calls. Starts on days 1, 3 and 4 make the last of them the
        // third active day and the fourth day overall, and another start on that day reports
        // nothing.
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

TEST_F(DailyBonusTest, ADamagedSaveThatIsSetAsideStillLeavesTheDaysFirstStart)
{
    const long long day = tarv::MyTime::MillisecondsPerDay;
    inEarlierRun([&] {
        startEmpty();
        player().savaData();
    });
    options.time += 2 * day;
    inEarlierRun([&] {
        startEmpty();
        player().savaData();
        // A copy whose wrapper is sound but whose document is not.
        engine::KeyValueStore::shared().setString("userdata", R"({"data":"{\"m_nCurrentCoin\":","version":90})");
        engine::KeyValueStore::shared().flush();
    });

    options.time += day;
    startWithDialog(UIDailyBouns::create);
    EXPECT_THAT(engine::KeyValueStore::shared().getString("userdata_damaged"), HasSubstr("m_nCurrentCoin"));
    EXPECT_EQ(callsOf("logEvent"),
              (std::vector<std::string>{R"(logEvent("qz_active_days_3", "3"))", R"(logEvent("qz_stay_days_4", "4"))"}));
}
