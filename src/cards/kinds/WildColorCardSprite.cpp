/*
 * Draws a card that stands for suits, a colour, a rank or everything. upSprite() rebuilds the face
 * from m_deqValues: one value goes to drawSingleValue(), which chooses by its wild type, and
 * several go to drawSuits(). Without values it clears the pictures and fails.
 */
#include "cards/kinds/WildColorCardSprite.h"

#include "cards/CardPictures.h"
#include "cards/rules/CardTitles.h"

using namespace engine;

namespace {

constexpr const char* kGoldFace = "play_poker_gold.png";

} // namespace

const CardSpriteInfo* const WildColorCardSprite::g_pCardSpriteInfo = registerAs(CardType::WildColor);

CardValues WildColorCardSprite::parseTitleString(const std::string& title)
{
    return CardTitles::wildColor(title);
}

bool WildColorCardSprite::init()
{
    return upSprite();
}

bool WildColorCardSprite::upSprite()
{
    clearFacePictures();
    if (m_deqValues.empty())
        return false;
    // A redraw keeps the frame it finds, which drawSingleValue() may have changed to red or black.
    if (!frame())
        setFace(kGoldFace);

    if (m_deqValues.size() == 1)
        drawSingleValue(m_deqValues.front());
    else
        drawSuits();
    return true;
}

void WildColorCardSprite::drawSingleValue(const PokerAboutInfos& value)
{
    const WildPorkType type = value.m_eWildType;
    const auto [width, height] = g_cCardSize;
    // The card that matches everything looks the same from both sides, so that it stands out in the stock.
    addBack(type == WildPorkType::EveryCard ? kGoldFace : kStandardBack);

    if (type == WildPorkType::EveryCard) {
        addFacePicture(kGoldFace, g_cCardSize.center());
    } else if (type != WildPorkType::AnySuit) {
        showFrame(isRed(type) ? "poker_red.png" : "poker_black.png");
        // A colour shows by its frame alone; a suit also gets its symbol.
        if (type != WildPorkType::Red && type != WildPorkType::Black)
            addFacePicture(CardPictures::bigSuit(type), g_cCardSize.center());
    } else if (const auto rank = CardPictures::rank("A", value.m_nValue)) {
        addFacePicture(*rank, {20, height - 10}, 0.3f, {0, 1});
        addFacePicture(*rank, {width / 2, (height - 30) / 2}, 2);
    }
}

void WildColorCardSprite::drawSuits()
{
    addBack();
    // In thirds of the width and of the height less 30, the first suit stands at (1, 2) and the
    // second at (2, 1), which makes a falling diagonal.
    const Size cell = Size{g_cCardSize.width, g_cCardSize.height - 30} / 3;
    Vec2 place{1, 2};
    for (const CARD_COLOR suit : getDistinctSuits()) {
        addFacePicture(CardPictures::smallSuit(suit), cell.at(place), 3);
        place += {1, -1};
    }
}
