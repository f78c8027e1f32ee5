#pragma once

#include "engine/base/Geometry.h"

class CardSprite;

namespace engine {
class Node;
class Widget;
} // namespace engine

/// How the pet and the boosters make their entrance after the deal. Each card ends at its destination.
namespace StartEntrances {

/// Adds the pet's picture to the board, on which it flies to its place in the top bar.
engine::Widget* flyInPet(engine::Node& board, int z, int pet);
/// These two are shown off in the middle of the screen, then jump under a card of the layout.
void slipInWildCard(CardSprite& card, int nth);
void slipInDollarCard(CardSprite& card);
/// Floods the screen with light around the dollar card, and slides in the panel that will count its coins.
void announceDollarCard(engine::Node& board, engine::Node* coinPanel);
void dropVolcanicIntoStock(CardSprite& card);
void dropWildColorIntoStock(CardSprite& card, int nth);
void lowerMagnet(CardSprite& card);

} // namespace StartEntrances
