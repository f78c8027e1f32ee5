#pragma once

#include "cards/rules/PokerAboutInfos.h"

#include <array>
#include <string_view>

/// Conversions between card numbers, suits, ranks, wild types and the letters of level titles.
/// Numbers 1 to 52 run through the ranks of each suit in turn; 53 and 54 are the jokers.
/// `CardSprite` inherits these; code that draws nothing can use them from here.
struct CardCodes
{
    static constexpr int RanksPerSuit = 13;
    static constexpr int DeckSize = 52;
    /// In the order of their card numbers: the red pair, then the black pair.
    static constexpr std::array Suits{CARD_COLOR::Heart, CARD_COLOR::Diamond, CARD_COLOR::Spade, CARD_COLOR::Club};

    static CARD_COLOR getCardColor(int number);
    /// 0 for a number that is no card.
    static CARD_VALUE getCardValue(int number);
    /// The rank if it is one, else 0.
    static int getCardValueNum(CARD_VALUE value);
    /// The card number of a suit and rank. A rank outside ace to king adds nothing to the suit's base.
    static int getCardNumValue(CARD_COLOR color, CARD_VALUE value);
    /// The rank one small step further, with king and ace as neighbours.
    static CARD_VALUE getSteppedRank(CARD_VALUE value, int step);

    /// Reads the first character: H, D, S, C, R(ed), B(lack) or W (any suit), in either case.
    static WildPorkType getWildPorkType(std::string_view text);
    static WildPorkType getWildPorkType(CARD_COLOR color);
    static CARD_COLOR getCardColorByWildPorkType(WildPorkType type);

    static PokerAboutInfos createPokerAboutInfos(WildPorkType type, CARD_COLOR color, CARD_VALUE value);
    static PokerAboutInfos createPokerAboutInfos(WildPorkType type, int number);
    /// The value of a card number, with its own suit as its wild type.
    static PokerAboutInfos createSuitedInfos(int number);
};
