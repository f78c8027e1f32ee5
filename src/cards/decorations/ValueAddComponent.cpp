/*
 * Shows the looping arrows and passes each completed turn to the callback as a rank step, with the
 * opposite step for an undo. The picture depends on the sign of the step, so init must come before
 * initialize.
 */
#include "cards/decorations/ValueAddComponent.h"

#include "board/data/CommonData.h"
#include "cards/CardSprite.h"
#include "core/text/StringTools.h"
#include "engine/actions/Actions.h"
#include "framework/tools/Tools.h"

void ValueAddComponent::initialize()
{
    const CardType type = card().getCardType();
    // Other card types and cards without values get no arrows, but the turn handlers still call
    // the callback.
    if ((type != CardType::Ordinary && type != CardType::Wild) || card().getPorktInfos().empty())
        return;

    const PokerAboutInfos& value = card().getPorktInfos().front();
    const bool red = isRed(value.m_eColor) || isRed(value.m_eWildType) || value.m_eWildType == WildPorkType::AnySuit;
    const std::string base =
        tarv::StringTools::format("%s_%s", red ? "arrow_red" : "arrow_black", m_nStep > 0 ? "above" : "down");

    m_pPicture = card().addPicture(base + "_1.png", card().getCardSize().center(), kMarkerDepth);
    m_pPicture->setName(CommonData::m_sAddValueSpriteName);
    m_pPicture->run(engine::repeatForever(tarv::Tools::getSimpleAnimate(base + "_%d.png", 1, 9, 2)));
}

void ValueAddComponent::loopCompleteHandle(float wait)
{
    if (m_fnStepRank)
        m_fnStepRank(m_nStep, wait);
}

void ValueAddComponent::reverseLoopCompleteHandle()
{
    if (m_fnStepRank)
        m_fnStepRank(-m_nStep, 0);
}
