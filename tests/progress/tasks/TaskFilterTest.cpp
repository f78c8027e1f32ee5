/*
 * Checks which cards a task's filter counts. Filters are built from their config text and passed
 * through their stored form before use; acceptedBy() then reduces one to the suits and ranks it
 * takes, so a single string comparison covers a whole deck. Wild and locked cards are put to the
 * filter directly.
 */
#include "cards/rules/CardCodes.h"
#include "progress/tasks/TaskClumPokerInfo.h"

#include <gmock/gmock.h>

#include <set>

using enum TaskClumPokerInfo::ClumPokerType;

namespace {

/// As a task has it after a restart.
TaskClumPokerInfo filter(TaskClumPokerInfo::ClumPokerType type, const std::string& text)
{
    TaskClumPokerInfo made;
    made.setInfo(type, text);
    TaskClumPokerInfo restored;
    // Storing and reading back here makes each test below also check that toString() loses nothing
    // the filter needs.
    restored.setTaskClumPokerInfo(made.toString());
    return restored;
}

/// The suit letters, then the ranks, of the cards of a deck that count: "HD A23456789TJQK".
std::string acceptedBy(const TaskClumPokerInfo& filter)
{
    std::set<int> suits;
    std::set<int> ranks;
    for (int index = 0; index < CardCodes::DeckSize; ++index) {
        // Card codes count from 1 and run through 13 ranks suit by suit: index 27 is code 28, 27 /
        // 13 = 2 gives S and 27 % 13 = 1 gives the 2.
        if (filter.accepts(CardType::Ordinary, {CardCodes::createPokerAboutInfos(WildPorkType::None, index + 1)})) {
            suits.insert(index / CardCodes::RanksPerSuit);
            ranks.insert(index % CardCodes::RanksPerSuit);
        }
    }
    std::string text;
    for (const int suit : suits)
        text += "HDSC"[suit];
    text += ' ';
    for (const int rank : ranks)
        text += "A23456789TJQK"[rank];
    return text;
}

} // namespace

TEST(TaskFilter, AKindCountsAndShowsItsCards)
{
    const struct
    {
        const char* text;
        const char* accepted;
        const char* frame;
    } cases[] = {
        {"H", "H A23456789TJQK", "bubble_c_2.png"},
        {"D", "D A23456789TJQK", "bubble_c_4.png"},
        {"S", "S A23456789TJQK", "bubble_c_1.png"},
        {"C", "C A23456789TJQK", "bubble_c_3.png"},
        {"R", "HD A23456789TJQK", "bubble_c_5.png"},
        {"B", "SC A23456789TJQK", "bubble_c_6.png"},
        {"12", "HDSC Q", "bubble_a_12.png"},
        {"W", "HDSC A23456789TJQK", ""},
        {"", "HDSC A23456789TJQK", ""},
        {"h", "HDSC A23456789TJQK", ""},
    };
    for (const auto& [text, accepted, expectedFrame] : cases) {
        EXPECT_EQ(acceptedBy(filter(Kind, text)), accepted) << text;
        std::string frame;
        // Starting from -1 shows that getImageFile() sets the side to 0 even when it has no frame
        // to give.
        int side = -1;
        filter(Kind, text).getImageFile(frame, side);
        EXPECT_EQ(frame, expectedFrame);
        EXPECT_EQ(side, frame.empty() ? 0 : 45);
    }
}

TEST(TaskFilter, ARangeIncludesBothEnds)
{
    EXPECT_EQ(acceptedBy(filter(Range, "3-9")), "HDSC 3456789");
    EXPECT_EQ(acceptedBy(filter(Range, "4")), "HDSC A234");
    // Ends in the wrong order limit nothing, and the single number above is an upper end counted
    // from the ace.
    EXPECT_EQ(acceptedBy(filter(Range, "9-3")), "HDSC A23456789TJQK");
}

TEST(TaskFilter, WhatIsLeftToChanceTakesEveryValue)
{
    const std::tuple<TaskClumPokerInfo::ClumPokerType, const char*, std::size_t> cases[] = {
        {Kind, "G", 4}, {Kind, "0", 13}, {Range, "", 12}};
    for (const auto& [type, text, outcomes] : cases) {
        std::set<std::string> seen;
        // With 13 equally likely outcomes, 200 draws miss one about 1.5 times in a million runs,
        // so the sizes are stable.
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(acceptedBy(filter(type, text)));
        EXPECT_EQ(seen.size(), outcomes) << text;
    }
}

TEST(TaskFilter, WildCardsCountForWhatTheyStandFor)
{
    const auto wild = [](WildPorkType type) { return CardValues{{type, CARD_COLOR::NoSuit, 5, 0}}; };
    EXPECT_TRUE(filter(Kind, "R").accepts(CardType::Wild, wild(WildPorkType::AnySuit)));
    EXPECT_TRUE(filter(Kind, "C").accepts(CardType::WildColor, wild(WildPorkType::Black)));
    EXPECT_TRUE(filter(Kind, "B").accepts(CardType::WildColor, wild(WildPorkType::Spade)));
    EXPECT_FALSE(filter(Kind, "H").accepts(CardType::WildColor, wild(WildPorkType::Diamond)));
    // A range turns a colour wild card down even with a 5 in its rank field.
    EXPECT_FALSE(filter(Range, "3-9").accepts(CardType::WildColor, wild(WildPorkType::Red)));
    EXPECT_FALSE(filter(Kind, "W").accepts(CardType::Lock, wild(WildPorkType::AnySuit)));
}
