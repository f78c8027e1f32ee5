#pragma once

#include <string>
#include <string_view>

namespace tarv {

/// A date and time of day in UTC, in the Gregorian calendar. Timestamps are milliseconds since 1970.
/// The fields are not validated; in arithmetic, a month outside 1 to 12 counts as the nearer of the two.
struct MyTime
{
    static constexpr long long MillisecondsPerDay = 86'400'000;

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 0; ///< 1 is Monday, 7 Sunday; 0 when not computed.

    MyTime() = default;
    MyTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
    explicit MyTime(long long timestamp);

    void setTime(long long timestamp);
    /// Reads what toString() writes, and stops at a date or time with too few numbers.
    void setTime(std::string_view text);
    /// As "2026-12-21 0:16:41:5".
    std::string toString() const;
    long long toTimestamp() const;

    /// Days since 0001-01-01.
    long long getDayToOrigin() const;
    long long getDayWith1970() const { return 719162; }
    long long getDayWith1900() const { return 693595; }
    /// Computes the weekday from the date, stores it and returns it.
    int toUpWeek();

    bool operator==(const MyTime&) const = default;
};

} // namespace tarv
