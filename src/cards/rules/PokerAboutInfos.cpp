/*
 * Converts a card value to and from its text form and moves it round the ranks or the deck. Both
 * moves rebuild the whole value through `CardCodes` instead of changing one field.
 */
#include "cards/rules/PokerAboutInfos.h"

#include "cards/rules/CardCodes.h"
#include "core/text/StringTools.h"

std::string PokerAboutInfos::toString() const
{
    return tarv::StringTools::format("{%d-%d-%d-%d}", static_cast<int>(m_eWildType), static_cast<int>(m_eColor),
                                     m_nValue, m_nNumber);
}

void PokerAboutInfos::setByString(const std::string& text)
{
    if (!text.starts_with('{') || !text.ends_with('}'))
        return;
    const auto fields = tarv::StringTools::splitToIntArray(text.substr(1, text.size() - 2), "-");
    if (fields.size() >= 4)
        *this = {static_cast<WildPorkType>(fields[0]), static_cast<CARD_COLOR>(fields[1]), fields[2], fields[3]};
}

void PokerAboutInfos::stepRank(int step)
{
    *this = CardCodes::createPokerAboutInfos(m_eWildType, m_eColor, CardCodes::getSteppedRank(m_nValue, step));
}

void PokerAboutInfos::stepNumber(int step)
{
    // Numbers start at 1, so one is taken off before the remainder and put back after it. With 52
    // cards, 52 and step 1 give 104 % 52 + 1 = 1; 1 and step -1 give 51 % 52 + 1 = 52.
    constexpr int deckSize = CardCodes::DeckSize;
    *this = CardCodes::createPokerAboutInfos(m_eWildType, (m_nNumber + step + deckSize - 1) % deckSize + 1);
}
