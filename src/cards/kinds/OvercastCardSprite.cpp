/*
 * Picks the cloud picture by whether the title was empty, so parsing must come before init. The
 * anchor puts the cloud's right or left edge on its position.
 */
#include "cards/kinds/OvercastCardSprite.h"

const CardSpriteInfo* const OvercastCardSprite::g_pCardSpriteInfo = registerAs(CardType::Overcast);

CardValues OvercastCardSprite::parseTitleString(const std::string& title)
{
    m_bIsLeftHalf = !title.empty();
    return {};
}

bool OvercastCardSprite::init()
{
    showFrame(m_bIsLeftHalf ? "cloud_1.png" : "cloud_2.png");
    setAnchor({m_bIsLeftHalf ? 1.0f : 0.0f, 0.5f});
    return true;
}
