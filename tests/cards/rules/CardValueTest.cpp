/*
 * Checks a card value's text form, its place in the deck and its two ways of stepping. Hearts,
 * diamonds, spades and clubs fill the numbers 1 to 52 in blocks of 13, so spades 5 is 26 + 5 = 31.
 */
#include "cards/rules/CardCodes.h"
#include "cards/rules/CardValueText.h"

#include <gtest/gtest.h>

TEST(CardValue, TextFormIsReadOnlyWhenWellFormed)
{
    const PokerAboutInfos five{WildPorkType::None, CARD_COLOR::Spade, 5, 31};
    EXPECT_EQ(PokerAboutInfos("{0-48-5-31}"), five);
    EXPECT_EQ(PokerAboutInfos("{0-48-5-31-9}"), five);
    EXPECT_EQ(five.toString(), "{0-48-5-31}");

    for (const char* text : {"", "{", "{}", "{1-16-2}", "1-16-2-2}", "{1-16-2-2"}) {
        PokerAboutInfos value = five;
        // The value starts as a real card, so that a broken text which changes just one field
        // shows.
        value.setByString(text);
        EXPECT_EQ(value, five) << text;
    }
}

TEST(CardValue, NumbersGiveSuitAndRank)
{
    const std::pair<int, const char*> cases[] = {
        {1, "{0-16-1-1}"},    {13, "{0-16-13-13}"}, {14, "{0-32-1-14}"}, {31, "{0-48-5-31}"}, {52, "{0-64-13-52}"},
        {53, "{0-80-14-53}"}, {54, "{0-80-15-54}"}, {55, "{0-80-0-55}"}, {0, "{0-16-0-0}"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(CardCodes::createPokerAboutInfos(WildPorkType::None, number).toString(), text);

    for (int number = 1; number <= CardCodes::DeckSize; ++number)
        EXPECT_EQ(CardCodes::getCardNumValue(CardCodes::getCardColor(number), CardCodes::getCardValue(number)), number);
    // The joker rank adds nothing to the 52 of NoSuit, and None adds nothing to the rank.
    EXPECT_EQ(CardCodes::getCardNumValue(CARD_COLOR::NoSuit, Rank::HighJoker), 52);
    EXPECT_EQ(CardCodes::getCardNumValue(CARD_COLOR::None, 5), 5);
}

TEST(CardValue, RankStepsWrapWithinTheSuit)
{
    PokerAboutInfos value("{2-32-13-26}");
    // The number follows the rank: 26 falls back to 14, the first of diamonds, and type 2 stays.
    value.stepRank(1);
    EXPECT_EQ(value.toString(), "{2-32-1-14}");
    value.stepRank(-1);
    EXPECT_EQ(value.toString(), "{2-32-13-26}");
}

TEST(CardValue, NumberStepsWrapRoundTheDeckAndCanBeTakenBack)
{
    PokerAboutInfos last("{0-64-13-52}");
    last.stepNumber(1);
    EXPECT_EQ(last.toString(), "{0-16-1-1}");

    for (int number = 1; number <= CardCodes::DeckSize; ++number) {
        // Steps of 0 to 51 reach each card of the deck from any start, so crossings between 52 and
        // 1 are tried both ways.
        for (int step = 0; step < CardCodes::DeckSize; ++step) {
            PokerAboutInfos value = CardCodes::createSuitedInfos(number);
            value.stepNumber(step);
            value.stepNumber(-step);
            ASSERT_EQ(value, CardCodes::createSuitedInfos(number)) << step;
        }
    }
}
