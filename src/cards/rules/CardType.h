#pragma once

/// The kinds of card. Level files hold these numbers in the property "PokerType".
enum class CardType
{
    None = 0,
    Ordinary = 1,
    Wild = 2,
    Give = 3,
    Remove = 4,
    Groundhog = 5,
    Hammer = 6,
    Lock = 7,
    Overcast = 8,
    ScrollMarker = 9,
    WildColor = 10,
    Tortoise = 11,
    DollarReward = 12,
    FreeLottery = 101,
};

/// Whether cards of this kind can lie on the waste and be matched.
constexpr bool isPlayingCard(CardType type)
{
    return type == CardType::Ordinary || type == CardType::Wild || type == CardType::WildColor;
}
