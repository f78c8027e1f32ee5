/*
 * Asks MatchingRule whether pairs of cards go together. Most cards here are a type with the values
 * that CardTitles reads from a title, so the tests rest on that grammar too. Pairs of ordinary,
 * wild and colour cards are asked both ways round and must agree; remove cards are asked about the
 * other card, and the special kinds must be refused.
 */
#include "cards/rules/MatchingRule.h"

#include "cards/rules/CardCodes.h"
#include "cards/rules/CardTitles.h"
#include "cards/rules/CardValueText.h"

#include <gtest/gtest.h>

namespace {

struct Card
{
    CardType type;
    CardValues values;
    std::string name;
};

Card plain(const std::string& title)
{
    return {CardType::Ordinary, CardTitles::ordinary(title), title};
}

Card wild(const std::string& title)
{
    return {CardType::Wild, CardTitles::wild(title), "wild " + title};
}

Card colour(const std::string& title)
{
    return {CardType::WildColor, CardTitles::wildColor(title), "colour " + title};
}

Card magnet(const std::string& title)
{
    return {CardType::Remove, CardTitles::remove(title), "magnet " + title};
}

bool accepts(const Card& card, const Card& other)
{
    return MatchingRule::matches(card.type, card.values, other.type, other.values);
}

struct Case
{
    Card card;
    Card other;
    bool matches;
};

} // namespace

TEST(MatchingRule, PlayingCardsMatchTheSameWhicheverIsAsked)
{
    const Card blank{CardType::Ordinary, {}, "blank"};
    // Number 53 has rank 14, so the joker is next to 13 but not to 1.
    const Card joker{CardType::Ordinary, {CardCodes::createSuitedInfos(53)}, "joker"};
    // Titles here must read the same each time, so plain ones name suit and rank. Ranks one apart
    // match, with 13 next to 1. Wild H5 holds hearts 5 and diamonds 6, so it reaches from 4 to 7.
    // Colour cards go by suit, and one fitting value is enough: D takes wild H5 for its diamonds
    // 6.
    const Case cases[] = {
        {plain("H5"), plain("S6"), true},    {plain("H5"), plain("H4"), true},   {plain("H5"), plain("S5"), false},
        {plain("H5"), plain("H7"), false},   {plain("H13"), plain("C1"), true},  {plain("H13"), plain("C2"), false},
        {plain("H12"), plain("C1"), false},  {joker, plain("C13"), true},        {joker, plain("C1"), false},
        {wild("H5"), plain("S4"), true},     {wild("H5"), plain("S7"), true},    {wild("H5"), plain("H8"), false},
        {wild("H5"), wild("S7"), true},      {colour("H,S"), plain("H5"), true}, {colour("H,S"), plain("S9"), true},
        {colour("D,C"), plain("H5"), false}, {colour("D"), joker, false},        {colour("D"), wild("H5"), true},
        {colour("R"), plain("D5"), true},    {colour("R"), plain("C5"), false},  {colour("B"), plain("C5"), true},
        {colour("B"), wild("H5"), false},    {colour("R"), wild("S6,H7"), true}, {colour("R"), colour("R"), true},
        {colour("R"), colour("B"), false},   {colour("R"), colour("S,D"), true}, {colour("B"), colour("H,D"), false},
        {colour("H"), colour("S,H"), true},  {colour("H"), colour("D"), false},  {colour("W"), plain("H5"), true},
        {colour("W"), colour("B"), true},    {colour("W"), blank, false},
    };
    for (const auto& [card, other, matches] : cases) {
        EXPECT_EQ(accepts(card, other), matches) << card.name << " asked about " << other.name;
        EXPECT_EQ(accepts(other, card), matches) << other.name << " asked about " << card.name;
    }
}

TEST(MatchingRule, RemoveCardsTakeBySuitOrColourAndNeverByRank)
{
    // H3 takes H9 and leaves S4, a neighbour in rank, so its rank plays no part. R refuses a wild
    // card that has a spade beside its heart, while H accepts it.
    const Case cases[] = {
        {magnet(""), plain("S2"), true},     {magnet(""), colour("H"), true},     {magnet("R"), plain("D2"), true},
        {magnet("R"), plain("S2"), false},   {magnet("B"), colour("C"), true},    {magnet("H"), colour("R"), true},
        {magnet("H3"), plain("H9"), true},   {magnet("H3"), plain("S4"), false},  {magnet("H,S"), plain("S4"), true},
        {magnet("H"), colour("H"), false},   {magnet("H"), wild("S6,H7"), true},  {magnet("R"), wild("S6,H7"), false},
        {magnet("R,B"), plain("S2"), false}, {magnet("H,R"), colour("D"), false},
    };
    for (const auto& [card, other, matches] : cases)
        EXPECT_EQ(accepts(card, other), matches) << card.name << " asked about " << other.name;
}

TEST(MatchingRule, OtherKindsNeverMatchWhateverTheirValues)
{
    const Card everyCard = colour("W");
    EXPECT_FALSE(accepts(everyCard, magnet("")));
    for (const CardType type : {CardType::Give, CardType::Lock, CardType::Tortoise, CardType::DollarReward}) {
        // Special cards get the values of every card, so that the type alone can be the reason for
        // a refusal.
        const Card special{type, everyCard.values, "special"};
        EXPECT_FALSE(accepts(special, everyCard));
        EXPECT_FALSE(accepts(everyCard, special));
    }
}
