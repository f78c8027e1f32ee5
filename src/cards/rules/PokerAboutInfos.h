#pragma once

#include <deque>
#include <string>

/// A suit. `NoSuit` belongs to the two jokers and to values that stand for a whole colour or for every card.
enum class CARD_COLOR
{
    None = 0,
    Heart = 16,
    Diamond = 32,
    Spade = 48,
    Club = 64,
    NoSuit = 80,
};

/// A rank: ace to king, or one of the two jokers. Ranks are counted with, so they are plain numbers.
using CARD_VALUE = int;

namespace Rank {
constexpr CARD_VALUE Ace = 1;
constexpr CARD_VALUE King = 13;
constexpr CARD_VALUE LowJoker = 14;
constexpr CARD_VALUE HighJoker = 15;
/// What a value holds when it matches by suit or colour alone.
constexpr CARD_VALUE Any = HighJoker;
} // namespace Rank

/// What a value stands for beyond its rank.
enum class WildPorkType
{
    None = 0,
    Heart = 1,
    Diamond = 2,
    Spade = 3,
    Club = 4,
    Red = 5,
    Black = 6,
    AnySuit = 7,
    EveryCard = 8,
};

constexpr bool isRed(CARD_COLOR color)
{
    return color == CARD_COLOR::Heart || color == CARD_COLOR::Diamond;
}

constexpr bool isBlack(CARD_COLOR color)
{
    return color == CARD_COLOR::Spade || color == CARD_COLOR::Club;
}

constexpr bool isRed(WildPorkType type)
{
    return type == WildPorkType::Heart || type == WildPorkType::Diamond || type == WildPorkType::Red;
}

constexpr bool isBlack(WildPorkType type)
{
    return type == WildPorkType::Spade || type == WildPorkType::Club || type == WildPorkType::Black;
}

constexpr bool isSuit(WildPorkType type)
{
    return type >= WildPorkType::Heart && type <= WildPorkType::Club;
}

/// One value of a card. Its text form, "{0-48-5-31}", lists the fields in order.
struct PokerAboutInfos
{
    PokerAboutInfos() = default;
    constexpr PokerAboutInfos(WildPorkType wildType, CARD_COLOR color, CARD_VALUE value, int number)
        : m_eWildType(wildType), m_eColor(color), m_nValue(value), m_nNumber(number)
    {}
    explicit PokerAboutInfos(const std::string& text) { setByString(text); }

    std::string toString() const;
    /// Leaves the value as it is unless the text has the text form.
    void setByString(const std::string& text);

    /// Moves the rank round the cycle ace to king, keeping the suit.
    void stepRank(int step);
    /// Moves round the 52 card numbers, which changes the suit as well.
    void stepNumber(int step);

    bool operator==(const PokerAboutInfos&) const = default;

    WildPorkType m_eWildType = WildPorkType::None;
    CARD_COLOR m_eColor = CARD_COLOR::None;
    CARD_VALUE m_nValue = 0;
    /// The card number, 1 to 54. Special cards keep a count or a direction here.
    int m_nNumber = 0;
};

/// All values of one card: one for an ordinary card, several for a wild card, none for a blank stock card.
using CardValues = std::deque<PokerAboutInfos>;
