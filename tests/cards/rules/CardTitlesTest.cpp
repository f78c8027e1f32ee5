/*
 * Checks which card values a title turns into under the grammar of each card type tried. Some
 * titles leave suit or rank to chance, so readings calls the grammar many times and gathers the
 * different results; a case lists the whole set, or its size where it is long. In the text form
 * the numbers are wild type, suit, rank and card number.
 */
#include "cards/rules/CardTitles.h"

#include "cards/rules/CardValueText.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Grammar = CardValues (*)(const std::string&);
using Texts = std::set<std::string>;

/// Every different reading of a title, each as the text forms of its values in a row.
Texts readings(Grammar grammar, const std::string& title)
{
    Texts texts;
    // If 52 readings are equally likely, the chance that 3000 attempts miss one of them is about
    // 10 to the power of -24.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        std::string text;
        for (const PokerAboutInfos& value : grammar(title))
            text += value.toString();
        texts.insert(text);
    }
    return texts;
}

void expectReadings(Grammar grammar, std::initializer_list<std::pair<const char*, Texts>> cases)
{
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(readings(grammar, title), expected) << "title \"" << title << '"';
}

void expectReadingCounts(Grammar grammar, std::initializer_list<std::pair<const char*, std::size_t>> cases)
{
    for (const auto& [title, count] : cases)
        EXPECT_EQ(readings(grammar, title).size(), count) << "title \"" << title << '"';
}

} // namespace

TEST(CardTitles, Ordinary)
{
    // A rank above 13 wraps, so S18 is spades 5 with the number 26 + 5 = 31. The x in Hx becomes
    // rank 0, and the first part that is not empty decides.
    expectReadings(CardTitles::ordinary, {{"H5", {"{0-16-5-5}"}},
                                          {"c12", {"{0-64-12-51}"}},
                                          {"S18", {"{0-48-5-31}"}},
                                          {",D3,S4", {"{0-32-3-16}"}},
                                          {"Hx", {"{0-16-0-0}"}},
                                          {"R2", {"{0-16-2-2}", "{0-32-2-15}"}},
                                          {"B2", {"{0-48-2-28}", "{0-64-2-41}"}},
                                          {"7", {"{0-16-7-7}", "{0-32-7-20}", "{0-48-7-33}", "{0-64-7-46}"}}});
    expectReadingCounts(CardTitles::ordinary, {{"", 52}, {"0", 52}, {",", 52}, {"W", 52}, {"R", 26}, {"H", 13}});
}

TEST(CardTitles, Wild)
{
    // One rank gives two cards of a colour: hearts or spades get it, diamonds or clubs the next
    // one, so D13 is hearts 13 and diamonds 1.
    expectReadings(CardTitles::wild, {{"5", {"{1-16-5-5}{2-32-6-19}", "{3-48-5-31}{4-64-6-45}"}},
                                      {"D13", {"{2-32-1-14}{1-16-13-13}"}},
                                      {"C9", {"{3-48-9-35}{4-64-10-49}"}},
                                      {"S9,D4", {"{1-16-4-4}{3-48-9-35}"}},
                                      {"5,H7", {"{1-16-5-5}{1-16-7-7}", "{3-48-5-31}{1-16-7-7}"}},
                                      {"H7,5", {"{1-16-7-7}{2-32-5-18}", "{1-16-7-7}{4-64-5-44}"}},
                                      {"3,4,5", {"{1-16-3-3}{2-32-4-17}", "{3-48-3-29}{4-64-4-43}"}}});
    expectReadingCounts(CardTitles::wild, {{"", 26}, {",", 26}, {"W", 26}, {"Hx", 13}, {"H0", 13}, {"H2,S", 13}});
}

TEST(CardTitles, WildColor)
{
    const Texts everyCard{"{8-80-15-54}"};
    // Suits are listed side by side, but R or B replaces them. An empty part or a bare rank widens
    // the title to every card.
    expectReadings(CardTitles::wildColor, {{"", everyCard},
                                           {"W", everyCard},
                                           {"7", everyCard},
                                           {"H,,S", everyCard},
                                           {"H,S", {"{1-16-15-0}{3-48-15-26}"}},
                                           {"H,R", {"{5-80-15-52}"}},
                                           {"b,H", {"{6-80-15-52}"}}});
}

TEST(CardTitles, Lock)
{
    // A bare rank n gets the number 52 + n, here 57 for 5. Parts with W or without text are
    // skipped.
    expectReadings(
        CardTitles::lock,
        {{"H,5,W3,R", {"{1-16-15-0}{7-80-5-57}{5-80-15-52}"}}, {"h12,,s0", {"{1-16-12-12}{3-48-15-26}"}}, {"W", {""}}});
}

TEST(CardTitles, Remove)
{
    // A plain W takes over the whole title, but W9 is read as the rank 9.
    expectReadings(CardTitles::remove, {{"", {"{8-80-15-4}"}},
                                        {"R", {"{5-80-15-52}"}},
                                        {"H3", {"{1-16-3-3}"}},
                                        {"7,S", {"{7-80-7-59}{3-48-15-26}"}},
                                        {"W9", {"{7-80-9-61}"}},
                                        {"H2,W,D5", {"{8-80-15-52}"}},
                                        {",", {""}}});
}

TEST(CardTitles, Give)
{
    // The number is capped at 99; zero and text without a number give no value.
    expectReadings(CardTitles::give,
                   {{"3", {"{0-0-0-3}"}}, {"2147483647", {"{0-0-0-99}"}}, {"", {""}}, {"0", {""}}, {"abc", {""}}});
}
