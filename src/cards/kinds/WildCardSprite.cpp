/*
 * Draws the ranks and suits of a card that counts as several, and redraws them when the ranks
 * step. init() and addCardValue() both lead to upSprite(), which rebuilds the face from
 * m_deqValues. The title is kept for the log line written when there are fewer than two values.
 */
#include "cards/kinds/WildCardSprite.h"

#include "cards/CardPictures.h"
#include "cards/rules/CardTitles.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

const CardSpriteInfo* const WildCardSprite::g_pCardSpriteInfo = registerAs(CardType::Wild);

CardValues WildCardSprite::parseTitleString(const std::string& title)
{
    m_sTitle = title;
    return CardTitles::wild(title);
}

bool WildCardSprite::init()
{
    setFace("A_dipai.png");
    return upSprite();
}

bool WildCardSprite::upSprite()
{
    clearFacePictures();
    if (m_deqValues.size() < 2) {
        log("error: WildCard valse is error,count < 2,\n ,error=\"%s\"", m_sTitle.c_str());
        return false;
    }
    addBack();
    drawRanks();
    drawSuits();
    return true;
}

void WildCardSprite::drawRanks()
{
    const auto [width, height] = g_cCardSize;
    const auto count = static_cast<float>(m_deqValues.size());
    // Two values give thirds: the first rank stands at one third of the width and two thirds of
    // the reduced height, the second the other way round.
    const Size cell = Size{width, height - 30} / (count + 1);

    float place = 0;
    for (const PokerAboutInfos& value : m_deqValues) {
        if (const auto rank = CardPictures::rank(isBlack(value.m_eWildType) ? "B" : "A", value.m_nValue)) {
            addFacePicture(*rank, {10 + 30 * place, height - 10}, 0.3f, {0, 1});
            addFacePicture(*rank, cell.at({place + 1, count - place}), 0.8f);
        }
        // The place advances even without a picture, so later ranks keep their positions.
        ++place;
    }
}

void WildCardSprite::drawSuits()
{
    Vec2 corner{g_cCardSize.width - 10, g_cCardSize.height - 5};
    for (const CARD_COLOR suit : getDistinctSuits()) {
        addFacePicture(CardPictures::smallSuit(suit), corner, 0.7f, {1, 1});
        corner.y -= 35;
    }
}

void WildCardSprite::addCardValue(int step, float wait)
{
    if (m_deqValues.empty())
        return;
    for (PokerAboutInfos& value : m_deqValues) {
        if (value.m_nValue <= Rank::King)
            value.stepRank(step);
    }
    // The values have changed already. upSprite() reads them when the wait is over, so steps made
    // meanwhile show too.
    run(sequence(delay(wait), call([this] { upSprite(); })));
}
