/*
 * Takes the direction from the title and picks the picture by it, so parsing must come before
 * init; otherwise the direction stays 0 and the still flag shows instead of the animated arrow.
 */
#include "cards/kinds/MoveSprite.h"

#include "cards/rules/CardTitles.h"
#include "engine/actions/Actions.h"
#include "framework/tools/Tools.h"

using namespace engine;

const CardSpriteInfo* const MoveSprite::g_pCardSpriteInfo = registerAs(CardType::ScrollMarker);

CardValues MoveSprite::parseTitleString(const std::string& title)
{
    CardValues values = CardTitles::number(title);
    m_nMoveDir = values.front().m_nNumber;
    return values;
}

bool MoveSprite::init()
{
    if (m_nMoveDir == 0) {
        showFrame("banner_12.png");
    } else {
        showFrame("arrow_01.png");
        run(repeatForever(tarv::Tools::getSimpleAnimate("arrow_0%d.png", 1, 8, 0.6f)));
    }
    return true;
}
