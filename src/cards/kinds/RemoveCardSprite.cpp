/*
 * Turns a title into the values that the card removes and draws one face for them. init() expects
 * m_deqValues to be filled already, and fails when none of the values can be pictured.
 */
#include "cards/kinds/RemoveCardSprite.h"

#include "cards/CardPictures.h"
#include "cards/rules/CardTitles.h"

#include <algorithm>

const CardSpriteInfo* const RemoveCardSprite::g_pCardSpriteInfo = registerAs(CardType::Remove);

CardValues RemoveCardSprite::parseTitleString(const std::string& title)
{
    return CardTitles::remove(title);
}

bool RemoveCardSprite::init()
{
    // A value that asks only for a rank has the type AnySuit and no picture here, so the title
    // "5,H" shows the heart.
    const auto shown = std::ranges::find_if(m_deqValues, [](const PokerAboutInfos& value) {
        return value.m_eWildType != WildPorkType::None && value.m_eWildType != WildPorkType::AnySuit;
    });
    if (shown == m_deqValues.end())
        return false;

    const WildPorkType type = shown->m_eWildType;
    if (type == WildPorkType::EveryCard) {
        setFace("play_poker_shell.png");
    } else {
        setFace(isRed(type) ? "poker_red.png" : "poker_purple.png");
        if (isSuit(type))
            addPicture(CardPictures::bigSuit(type), g_cCardSize.at({0.5f, 1}));
        else
            addPicture(isRed(type) ? "magnet_1.png" : "magnet_2.png", g_cCardSize.center());
    }
    addBack();
    return true;
}
