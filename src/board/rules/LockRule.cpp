/*
 * Compares a card's values with a lock's slots, from wild cards down to plain numbers, and returns
 * the index of the first slot that opens.
 */
#include "board/rules/LockRule.h"

#include "cards/rules/CardCodes.h"

#include <algorithm>

namespace {

bool fits(const PokerAboutInfos& slot, const PokerAboutInfos& value)
{
    const WildPorkType wanted = slot.m_eWildType;
    const WildPorkType wild = value.m_eWildType;
    if (wild == WildPorkType::EveryCard)
        return true;
    // A slot for one suit also takes a wild card of that suit or of its colour.
    if (isSuit(wanted))
        return wild == wanted || wild == (isRed(wanted) ? WildPorkType::Red : WildPorkType::Black) ||
               value.m_eColor == CardCodes::getCardColorByWildPorkType(wanted);
    if (wanted == WildPorkType::Red)
        return isRed(wild) || isRed(value.m_eColor);
    if (wanted == WildPorkType::Black)
        return isBlack(wild) || isBlack(value.m_eColor);
    return wanted == WildPorkType::AnySuit && value.m_nValue == slot.m_nValue;
}

} // namespace

std::optional<int> LockRule::findSlot(const CardValues& slots, const CardValues& card)
{
    const auto found = std::ranges::find_if(slots, [&](const PokerAboutInfos& slot) {
        // An EveryCard slot opens whatever the card's values are. For slots Red and AnySuit 5, a
        // plain black 5 fails the first and gives index 1; with no fitting slot the result is
        // nullopt.
        return slot.m_eWildType == WildPorkType::EveryCard ||
               std::ranges::any_of(card, [&](const PokerAboutInfos& value) { return fits(slot, value); });
    });
    return found == slots.end() ? std::nullopt : std::optional(static_cast<int>(found - slots.begin()));
}
