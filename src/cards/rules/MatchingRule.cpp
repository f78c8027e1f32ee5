/*
 * Decides whether one card accepts another by trying the pairs of their values in order until one
 * settles it. Each pair is judged broadly first, by values that stand for every card or a whole
 * colour, and only when that gives no answer narrowly, by suit or neighbouring rank. No state is
 * kept between calls.
 */
#include "cards/rules/MatchingRule.h"

#include "cards/rules/CardCodes.h"

#include <algorithm>
#include <optional>

namespace {

bool hasColour(const PokerAboutInfos& value, WildPorkType colour)
{
    // Callers pass only red or black, since everything but red is tested as black.
    if (colour == WildPorkType::Red)
        return isRed(value.m_eWildType) || isRed(value.m_eColor);
    return isBlack(value.m_eWildType) || isBlack(value.m_eColor);
}

bool isWholeColour(const PokerAboutInfos& value)
{
    return value.m_eWildType == WildPorkType::Red || value.m_eWildType == WildPorkType::Black;
}

/// The answer for a pair in which one value stands for every card or for a whole colour; nothing for other pairs.
std::optional<bool> matchBroadly(const PokerAboutInfos& own, const PokerAboutInfos& other)
{
    if (own.m_eWildType == WildPorkType::EveryCard || other.m_eWildType == WildPorkType::EveryCard)
        return true;
    if (isWholeColour(own))
        return hasColour(other, own.m_eWildType);
    if (isWholeColour(other))
        return hasColour(own, other.m_eWildType);
    return std::nullopt;
}

bool namesSuitOf(const PokerAboutInfos& wild, const PokerAboutInfos& value)
{
    return isSuit(wild.m_eWildType) && CardCodes::getCardColorByWildPorkType(wild.m_eWildType) == value.m_eColor;
}

bool matchNarrowly(CardType type, const PokerAboutInfos& own, CardType otherType, const PokerAboutInfos& other)
{
    const bool otherIsWildColor = otherType == CardType::WildColor;
    // Whole colours are settled by now, so two wild colour cards need the same single suit: heart
    // meets heart, but not diamond.
    if (type == CardType::WildColor && otherIsWildColor)
        return isSuit(other.m_eWildType) && own.m_eWildType == other.m_eWildType;
    if (type == CardType::WildColor || type == CardType::Remove)
        return !otherIsWildColor && namesSuitOf(own, other);
    return otherIsWildColor ? namesSuitOf(other, own) : MatchingRule::areNeighbours(own.m_nValue, other.m_nValue);
}

} // namespace

bool MatchingRule::matches(CardType type, const CardValues& values, CardType otherType, const CardValues& otherValues)
{
    const bool isRemoveCard = type == CardType::Remove;
    if (!(isPlayingCard(type) || isRemoveCard) || !isPlayingCard(otherType))
        return false;

    for (const PokerAboutInfos& own : values) {
        for (const PokerAboutInfos& other : otherValues) {
            const std::optional<bool> broad = matchBroadly(own, other);
            // A broad false is still an answer: a red value against a black card fails here
            // without the ranks being compared.
            if (broad ? *broad : matchNarrowly(type, own, otherType, other))
                return true;
            // A remove card looks no further than the first pair that is judged by colour.
            if (isRemoveCard && (broad || otherType == CardType::WildColor))
                return false;
        }
    }
    return false;
}

bool MatchingRule::areNeighbours(CARD_VALUE rank, CARD_VALUE otherRank)
{
    // Sorting makes the order of the arguments irrelevant, and the sum is a `long long` so that it
    // cannot overflow. King and ace give low 1 and high 13, which only the second test accepts.
    const auto [low, high] = std::minmax(rank, otherRank);
    return low + 1LL == high || (low == Rank::Ace && high == Rank::King);
}
