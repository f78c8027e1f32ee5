/*
 * Checks conversion between UTF-8 and wide text, the counting of multi-byte characters, and path
 * folding. The conversions must work under any caller's locale and put it back afterwards.
 */
#include "core/text/StringTools.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using tarv::StringTools;

TEST(Encodings, WideTextRoundTripsAndLeavesTheLocaleAlone)
{
    // Plain "C" cannot represent these characters, so the conversion cannot lean on the current
    // locale.
    for (const std::string locale : {"C.UTF-8", "C"}) {
        ASSERT_TRUE(std::setlocale(LC_ALL, locale.c_str()));
        const std::size_t longestCharacter = MB_CUR_MAX;
        EXPECT_EQ(StringTools::stringToWString("aé牌"), L"aé牌");
        EXPECT_EQ(StringTools::wstringToString(L"纸牌"), "纸牌");
        EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
        EXPECT_EQ(MB_CUR_MAX, longestCharacter);
    }
    EXPECT_EQ(StringTools::stringToWString("ab\xFF"), L"ab");
}

TEST(Encodings, OnlyCompleteMultiByteCharactersCount)
{
    // The count is in bytes: two for é and three for 牌, with nothing for ASCII or the cut-off
    // character.
    EXPECT_EQ(StringTools::countUTF8("aé牌\xE7\x89"), 5);
    EXPECT_EQ(StringTools::countUTF8("\xC3z\x80"), 0);
    EXPECT_EQ(StringTools::countGBK("a\xB0\xA1\xB0"), 2);
    EXPECT_EQ(StringTools::countGBK(""), 0);
}

TEST(Paths, OnlyAWholeParentStepIsFolded)
{
    // A parent step needs a named step before it to fold; "..c" is an ordinary name.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/../c", "a/c"},  {"a/b/c/../../d", "a/d"}, {"x/y/..", "x"}, {"a/b/..c", "a/b/..c"},
        {"/../b/", "/../b/"}, {"../../a", "../../a"},   {"", ""}};
    for (const auto& [path, folded] : cases)
        EXPECT_EQ(StringTools::getFilePath(path), folded);
    // The name keeps its leading separator, and a path without one has no name.
    EXPECT_EQ(StringTools::getFileName("dir\\sub/file"), "/file");
    EXPECT_EQ(StringTools::getFileName("file.png"), "");
    EXPECT_EQ(StringTools::toFilePathString("a/b/c/"), "a\\b\\c");
}
