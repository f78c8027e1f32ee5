/*
 * Covers splitting, number reading and formatting, ASCII case handling and editing of strings. The
 * tables of cases record the exact answers at the edges, such as empty pieces, overflow and
 * truncation, which callers may rely on.
 */
#include "core/text/StringTools.h"

#include <gmock/gmock.h>

#include <climits>

using tarv::StringTools;
using testing::ElementsAre;

TEST(StringTools, SplitKeepsEmptyPiecesExceptTheLast)
{
    // An empty piece at the very end is dropped, so "," gives one piece and not two. Matching goes
    // from left to right: "a:::b" splits at the first two colons and leaves ":b".
    const struct
    {
        const char* text;
        const char* separator;
        StringTools::Texts pieces;
    } cases[] = {
        {"", ",", {}},      {"abc", ",", {"abc"}}, {"a,,b", ",", {"a", "", "b"}}, {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}}, {",", ",", {""}},      {"a:::b", "::", {"a", ":b"}},  {"abc", "", {"abc"}},
    };
    for (const auto& [text, separator, pieces] : cases)
        EXPECT_EQ(StringTools::split(text, separator), pieces) << text;

    EXPECT_THAT(StringTools::splitToIntArray("1,,3x", ","), ElementsAre(1, 0, 3));
    // Pieces are judged as numbers, where any but zero is true; the word "true" reads as 0.
    EXPECT_THAT(StringTools::splitToBoolArray("0,2,true", ","), ElementsAre(false, true, false));
    EXPECT_THAT(StringTools::splitToFloatArray("1.5;-2e1", ";"), ElementsAre(1.5f, -20));
    EXPECT_THAT(StringTools::splitToLongLongArray("1700000000000", ","), ElementsAre(1700000000000));
}

TEST(StringTools, ReadsNumbersAsFarAsTheyGo)
{
    // Too large a number keeps its low 32 bits: 4294967297 is 2^32+1 and gives 1. Twenty nines
    // first stop at the largest 64-bit value, whose low bits read as -1. A leading zero does not
    // mean octal.
    const std::pair<const char*, int> integers[] = {
        {"", 0},    {"abc", 0},  {" 42x", 42},      {"-5", -5},
        {"3.9", 3}, {"010", 10}, {"4294967297", 1}, {"99999999999999999999", -1}};
    for (const auto& [text, number] : integers)
        EXPECT_EQ(StringTools::toInt(text), number) << text;

    EXPECT_EQ(StringTools::stringToPerceFloat("25%"), 0.25f);
    // The sign is taken out wherever it stands, leaving 25 to be divided by 100.
    EXPECT_EQ(StringTools::stringToPerceFloat("2%5"), 0.25f);
    EXPECT_EQ(StringTools::stringToPerceFloat("25"), 25);
    // Stricter than toInt: digits with at most one point, which may not come first, and no sign.
    for (const char* text : {"007", "12.5", "12."})
        EXPECT_TRUE(StringTools::isCanToNum(text)) << text;
    for (const char* text : {"", ".5", "-3", "1.2.3", "1e5"})
        EXPECT_FALSE(StringTools::isCanToNum(text)) << text;
}

TEST(StringTools, GroupsAndShortensNumbers)
{
    const struct
    {
        long long number;
        const char* grouped;
        const char* shortened;
    } cases[] = {
        {0, "0", "0"},
        {-999, "-999", "-999"},
        {1000, "1,000", "1.0K"},
        {1999, "1,999", "1.9K"},
        {-100000, "-100,000", "-100.0K"},
        {1000000, "1,000,000", "1.0M"},
        {12345678, "12,345,678", "12.3M"},
        {2000000000, "2,000,000,000", "2.0KM"},
        {-5000000000, "-5,000,000,000", "-5.0KM"},
    };
    for (const auto& [number, grouped, shortened] : cases) {
        EXPECT_EQ(StringTools::toThousandPlaceString(number), grouped);
        // Digits are cut, not rounded, so 1999 gives 1.9K. From a thousand million on the unit is
        // KM.
        EXPECT_EQ(StringTools::toScienceString(number, 1), shortened);
    }
    // Only the tenths survive; further places are filled with zeros, so this is not 1.23K.
    EXPECT_EQ(StringTools::toScienceString(1234, 2), "1.20K");
    // The magnitude of LLONG_MIN does not fit in a long long, so it cannot simply be negated.
    EXPECT_THAT(StringTools::toScienceString(LLONG_MIN, 0), testing::MatchesRegex("-92[0-9]{8}KM"));
}

TEST(StringTools, FormatsWithinItsLimit)
{
    EXPECT_EQ(StringTools::toString(2.5f), "2.500000");
    EXPECT_EQ(StringTools::format("%s", std::string(20000, 'x').c_str()).size(), 10239u);
    EXPECT_EQ(StringTools::toString("abc", 2), "ab");
    EXPECT_EQ(StringTools::toString(static_cast<const char*>(nullptr), 5), "");
}

TEST(StringTools, IgnoresTheCaseOfAsciiLettersOnly)
{
    // "@" and "[" border A to Z, as "`" and "{" border a to z, so a range one too wide would show
    // here.
    EXPECT_EQ(StringTools::toLowerString("@AZ[Ä"), "@az[Ä");
    EXPECT_EQ(StringTools::toLuUpperString("`az{ä"), "`AZ{ä");
    EXPECT_TRUE(StringTools::isEqual("TRUE", "true", true));
    EXPECT_FALSE(StringTools::isEqual("Date", "date"));
    EXPECT_EQ(StringTools::compare("tr", "true", true), -1);
    EXPECT_GT(StringTools::compare("ä", "a"), 0);
    // The two modes disagree beyond ASCII: exact comparison puts ä after a, the case-blind one
    // before it. Lists sorted one way must not be searched the other way.
    EXPECT_EQ(StringTools::compare("ä", "a", true), -1);
    EXPECT_EQ(StringTools::find("Hello", "LL", true), 2);
    EXPECT_EQ(StringTools::find("Hello", "LL"), -1);
}

TEST(StringTools, EditsNeverLookAtWhatTheyInserted)
{
    // The search resumes after the inserted text; otherwise this replacement would never end.
    EXPECT_EQ(StringTools::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringTools::replace("xaaaa", "aa", ""), "x");
    EXPECT_EQ(StringTools::replace("abc", "", "x"), "abc");
    // Only spaces are trimmed, so the tab stops the cut on the right.
    EXPECT_EQ(StringTools::trim("  a b\t "), "a b\t");
    EXPECT_EQ(StringTools::trim("   "), "");
}
