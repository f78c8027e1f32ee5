#pragma once

#include "cards/rules/CardType.h"
#include "cards/rules/PokerAboutInfos.h"

/// The rule that says which card may go onto which, and which cards a remove card takes.
namespace MatchingRule {

/// Whether a card of the first type and values accepts the other card. Among ordinary, wild and wild colour cards it
/// does not matter which of the two is asked. A remove card accepts those three kinds; no other kind accepts any card.
bool matches(CardType type, const CardValues& values, CardType otherType, const CardValues& otherValues);

/// Ranks one apart; king and ace are neighbours.
bool areNeighbours(CARD_VALUE rank, CARD_VALUE otherRank);

} // namespace MatchingRule
