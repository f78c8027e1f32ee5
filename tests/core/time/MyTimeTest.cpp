/*
 * Checks the conversion between millisecond timestamps and calendar fields in both directions,
 * before and after 1970, and the reading of dates from text.
 */
#include "core/time/MyTime.h"

#include <gmock/gmock.h>

using tarv::MyTime;

TEST(MyTime, TimestampsAreReadInUtc)
{
    // A zone thirteen hours ahead, far from UTC, so that a local reading would show.
    setenv("TZ", "<+13>-13", 1);
    // Negative timestamps round down, so -1 is the last millisecond of 1969. Weekdays run from 1
    // for Monday to 7 for Sunday.
    const struct
    {
        long long timestamp;
        const char* text;
        int weekday;
    } cases[] = {
        {0, "1970-1-1 0:0:0:0", 4},
        {-1, "1969-12-31 23:59:59:999", 3},
        {951782400000, "2000-2-29 0:0:0:0", 2},
        {1797812201005, "2026-12-21 0:16:41:5", 1},
        {-2209075200000, "1899-12-31 0:0:0:0", 7},
    };
    for (const auto& [timestamp, text, weekday] : cases) {
        EXPECT_EQ(MyTime(timestamp).toString(), text);
        EXPECT_EQ(MyTime(timestamp).weekday, weekday) << text;
    }
}

TEST(MyTime, EveryDayOfEightCenturiesComesBackAsItsTimestamp)
{
    constexpr long long Year1600 = -11676096000000;
    for (long long day = 0; day < 2LL * 146097; ++day) {
        // 146097 days make 400 Gregorian years. The extra 293 ms a day moves the time of day
        // along, yet stays below 24 hours to the end, so no date is skipped.
        const long long timestamp = Year1600 + day * MyTime::MillisecondsPerDay + day * 293;
        ASSERT_EQ(MyTime(timestamp).toTimestamp(), timestamp);
    }
}

TEST(MyTime, AMonthOutOfRangeCountsAsTheNearest)
{
    // The month is clamped and does not carry over into the next year.
    EXPECT_EQ(MyTime(2024, 13, 1, 0, 0, 0, 0).toTimestamp(), MyTime(2024, 12, 1, 0, 0, 0, 0).toTimestamp());
    EXPECT_EQ(MyTime(2024, -7, 1, 0, 0, 0, 0).toTimestamp(), MyTime(2024, 1, 1, 0, 0, 0, 0).toTimestamp());
}

TEST(MyTime, ReadingATextStopsAtAShortPiece)
{
    MyTime time;
    time.setTime("2024-02-29 at 13:05:09:250");
    EXPECT_EQ(time, MyTime(2024, 2, 29, 13, 5, 9, 250));

    time.setTime("2026-12-21 01:02:03");
    // The time lacks its milliseconds, so the earlier time of day stays and only the date changes.
    // The weekday is not worked out again either: 4 is the Thursday of 2024-02-29.
    EXPECT_EQ(time.toString(), "2026-12-21 13:5:9:250");
    EXPECT_EQ(time.weekday, 4);
}
