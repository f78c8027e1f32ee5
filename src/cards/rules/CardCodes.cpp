/*
 * Converts between card numbers, suits, ranks and wild types by arithmetic on the order of
 * CardCodes::Suits. A number less one, divided by 13, gives the suit, and the remainder gives the
 * rank. The casts to and from WildPorkType need its suits to follow the same order from 1, so the
 * enum, the array and the title letters must change together.
 */
#include "cards/rules/CardCodes.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int SuitCount = static_cast<int>(CardCodes::Suits.size());

/// The place of a suit in the deck, or SuitCount for anything else.
int suitIndex(CARD_COLOR color)
{
    return static_cast<int>(std::ranges::find(CardCodes::Suits, color) - CardCodes::Suits.begin());
}

} // namespace

CARD_COLOR CardCodes::getCardColor(int number)
{
    // The 1LL widens the subtraction, so the smallest int does not overflow. Number 27 gives 26 /
    // 13 = 2, a spade.
    const auto suit = (number - 1LL) / RanksPerSuit;
    return suit >= 0 && suit < SuitCount ? Suits[static_cast<std::size_t>(suit)] : CARD_COLOR::NoSuit;
}

CARD_VALUE CardCodes::getCardValue(int number)
{
    const auto offset = static_cast<int>((number - 1LL) % RanksPerSuit);
    if (offset < 0)
        return 0;
    if (getCardColor(number) != CARD_COLOR::NoSuit)
        return Rank::Ace + offset;
    // Past the suits, 53 has offset 0 and 54 offset 1, the two jokers; 55 has offset 2 and gives
    // 0.
    return offset < 2 ? Rank::LowJoker + offset : 0;
}

int CardCodes::getCardValueNum(CARD_VALUE value)
{
    return value >= Rank::Ace && value <= Rank::HighJoker ? value : 0;
}

int CardCodes::getCardNumValue(CARD_COLOR color, CARD_VALUE value)
{
    const bool hasBase = suitIndex(color) < SuitCount || color == CARD_COLOR::NoSuit;
    // NoSuit has index 4 and so the base 52, while None gets 0. Spade with 5 gives 2 * 13 + 5 =
    // 31.
    const int base = hasBase ? suitIndex(color) * RanksPerSuit : 0;
    return value >= Rank::Ace && value <= Rank::King ? base + value : base;
}

CARD_VALUE CardCodes::getSteppedRank(CARD_VALUE value, int step)
{
    const int rank = value + step;
    // The rank wraps once, so a step must stay within 13 either way. King plus 1 is 14, which
    // becomes 1.
    if (rank < Rank::Ace)
        return rank + RanksPerSuit;
    return rank > Rank::King ? rank - RanksPerSuit : rank;
}

WildPorkType CardCodes::getWildPorkType(std::string_view text)
{
    constexpr std::string_view letters = "HDSCRBW";
    if (text.empty())
        return WildPorkType::None;
    // toupper() needs a value in the range of unsigned char, and a plain char may be negative. The
    // letter's place plus one is the type, so "c" gives 3 + 1 = 4.
    const auto index = letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.front()))));
    return index == std::string_view::npos ? WildPorkType::None : static_cast<WildPorkType>(index + 1);
}

WildPorkType CardCodes::getWildPorkType(CARD_COLOR color)
{
    const int suit = suitIndex(color);
    return suit < SuitCount ? static_cast<WildPorkType>(suit + 1) : WildPorkType::None;
}

CARD_COLOR CardCodes::getCardColorByWildPorkType(WildPorkType type)
{
    // Types that name no single suit answer None, not NoSuit.
    return isSuit(type) ? Suits[static_cast<std::size_t>(type) - 1] : CARD_COLOR::None;
}

PokerAboutInfos CardCodes::createPokerAboutInfos(WildPorkType type, CARD_COLOR color, CARD_VALUE value)
{
    return {type, color, value, getCardNumValue(color, value)};
}

PokerAboutInfos CardCodes::createPokerAboutInfos(WildPorkType type, int number)
{
    return {type, getCardColor(number), getCardValue(number), number};
}

PokerAboutInfos CardCodes::createSuitedInfos(int number)
{
    // A joker has no suit, so its wild type becomes None.
    return createPokerAboutInfos(getWildPorkType(getCardColor(number)), number);
}
