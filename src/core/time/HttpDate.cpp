#include "core/time/HttpDate.h"

#include "core/text/StringTools.h"
#include "core/time/MyTime.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tarv {

namespace {

constexpr std::string_view DatePrefix = "Date:";
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string lastDateValue(std::string_view headers)
{
    std::string value;
    for (const std::string& line : StringTools::splitLines(headers))
        if (line.starts_with(DatePrefix))
            value = line.substr(DatePrefix.size());
    return value;
}

std::string withoutWeekday(const std::string& date)
{
    const std::size_t comma = date.find(',');
    return StringTools::trim(comma == std::string::npos ? date : date.substr(comma + 1));
}

std::optional<int> numberInRange(const std::string& text, int least, int most)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    if (read.ec != std::errc() || read.ptr != end || number < least || number > most)
        return std::nullopt;
    return number;
}

std::optional<int> monthNumber(std::string_view name)
{
    const auto found = std::ranges::find(MonthNames, name);
    if (found == MonthNames.end())
        return std::nullopt;
    return static_cast<int>(found - MonthNames.begin()) + 1;
}

bool isDayOfMonth(int year, int month, int day)
{
    return MyTime(MyTime(year, month, day, 0, 0, 0, 0).toTimestamp()).day == day;
}

} // namespace

std::optional<long long> readHttpDate(std::string_view headers)
{
    const auto pieces = StringTools::split(withoutWeekday(lastDateValue(headers)), " ");
    if (pieces.size() < 4)
        return std::nullopt;
    const auto time = StringTools::split(pieces[3], ":");
    if (time.size() < 3)
        return std::nullopt;

    const auto day = numberInRange(pieces[0], 1, 31);
    const auto month = monthNumber(pieces[1]);
    const auto year = numberInRange(pieces[2], 1970, 9999);
    const auto hour = numberInRange(time[0], 0, 23);
    const auto minute = numberInRange(time[1], 0, 59);
    const auto second = numberInRange(time[2], 0, 60); // 60 is a leap second.
    if (!day || !month || !year || !hour || !minute || !second || !isDayOfMonth(*year, *month, *day))
        return std::nullopt;
    return MyTime(*year, *month, *day, *hour, *minute, *second, 0).toTimestamp();
}

} // namespace tarv
