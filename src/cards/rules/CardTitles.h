#pragma once

#include "cards/rules/PokerAboutInfos.h"

#include <string>

/// Turns a card's title, the level property "PokerValues", into its values. A title is a comma-separated list of
/// pieces such as "7", "H7" or "R"; what a piece leaves open is drawn from the game's random generator.
namespace CardTitles {

/// Always one value, from the first piece.
CardValues ordinary(const std::string& title);

/// Always two values: the first two pieces, or one rank and the next in the two suits of a colour.
CardValues wild(const std::string& title);

/// One value per suit letter. A colour letter replaces them by that colour, anything else by every card.
CardValues wildColor(const std::string& title);

/// Far more than any level gives; a card that asked for more would bury the board in cards.
constexpr int kMostGivenCards = 99;
/// The number of cards to give as one value, at most `kMostGivenCards`, or no value when the die decides.
CardValues give(const std::string& title);

/// One value per slot, bottom slot first.
CardValues lock(const std::string& title);

/// One value per piece. An empty title or a lone "W" stands for every card.
CardValues remove(const std::string& title);

/// One value that only holds the title's number: a tortoise's missing gems or a scroll marker's direction.
CardValues number(const std::string& title);

} // namespace CardTitles
