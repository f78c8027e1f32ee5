#pragma once

#include "cards/rules/PokerAboutInfos.h"

#include <optional>

namespace engine {
class Node;
struct Vec2;
} // namespace engine

/// The frame names and small effects that several kinds of card and decoration share.
namespace CardPictures {

/// The number in the names of suit pictures: spade, heart, club and diamond are 1 to 4, red and black 5 and 6.
/// 0 for anything else.
int numberOf(WildPorkType type);

/// The suit in a card's corner; a spade for what is no suit.
std::string smallSuit(CARD_COLOR color);
/// The medallion with a suit, or with a star for what is no suit.
std::string bigSuit(WildPorkType type);

/// The picture of a rank in the series with that prefix. Only ace to king have one; other ranks are logged.
std::optional<std::string> rank(const char* prefix, CARD_VALUE value);

/// Adds a particle system that emits for so many seconds, and removes itself `lingering` seconds later.
void emitParticles(const std::string& file, engine::Node& parent, engine::Vec2 position, int z, float duration,
                   float lingering = 0);

} // namespace CardPictures
