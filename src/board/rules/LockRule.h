#pragma once

#include "cards/rules/PokerAboutInfos.h"

#include <optional>

/// The rule that says which slot of a lock a card opens.
namespace LockRule {

/// The first slot that any value of the card fits.
std::optional<int> findSlot(const CardValues& slots, const CardValues& card);

} // namespace LockRule
