/*
 * Shifts the card by a random number of deck steps at each closing and keeps the shifts on a
 * stack, so that undos take them back newest first.
 */
#include "cards/decorations/CurtainRandomComponent.h"

#include "cards/rules/CardCodes.h"
#include "core/math/MathTools.h"

void CurtainRandomComponent::onClose(float wait)
{
    constexpr float secondsUntilCovered = 0.3f;
    if (!m_fnShiftCard)
        return;
    m_vecShifts.push_back(tarv::MathTools::randIntNum() % CardCodes::DeckSize);
    m_fnShiftCard(m_vecShifts.back(), wait + secondsUntilCovered);
}

void CurtainRandomComponent::onCloseUndone()
{
    if (m_vecShifts.empty())
        return;
    m_fnShiftCard(-m_vecShifts.back(), 0);
    m_vecShifts.pop_back();
}
