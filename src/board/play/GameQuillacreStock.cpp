#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace CardMotions;

namespace {

void turnOntoWaste(CardSprite& card, float wait, int z)
{
    const Vec2 waste = GameQuillacre::g_cNoUseCardPlacePoint;
    card.setDestPoint(waste);
    card.setDestIsShowBack(false);
    card.addAction(sequence(delay(wait), soundEffect(Sound::CardFlip),
                            call([&card] { card.hideBackSprite(kFlipTime); }),
                            together(moveTo(kFlipTime, waste), sequence(delay(kFlipTime / 2), setDepth(z)))));
}

/// Queued, because a card that was paid into the stock in this very move has yet to arrive there.
void tossOffScreen(CardSprite& card, float wait)
{
    const Vec2 top(card.getDestPoint().x, screen().top());
    card.addAction(sequence(
        delay(wait), together(rotateTo(0.4f, -720), bezierTo(0.5f, top, top, {top.x, screen().bottom() - 300}))));
}

} // namespace

void GameQuillacre::showNewPorker()
{
    if (Card* top = m_deqPoolCards.back(); typeOf(top) == CardType::Remove) {
        m_pGamePlay->resetBatter();
        m_pGamePlay->addStepUI(1);
        playRemoveAnimation(top, 0);
        return;
    }

    const bool missedAMove = prompt();
    if (showPoolCard() && getShowCardInfo()->getCardInfoFromCreateType() == CardInfoFromCreateType::Dealt)
        m_pGamePlay->addStepUI(1);
    loopCompleteBeforeHandler(kFlipTime, missedAMove);
    m_pGamePlay->resetBatter();
    m_cRecordManager.flush();
    checkGameOver(kFlipTime);
}

bool GameQuillacre::showPoolCard(float wait)
{
    // A booster cannot lie on the waste; it stays on top for the player's tap.
    if (m_deqPoolCards.empty() || typeOf(m_deqPoolCards.back()) == CardType::Remove)
        return false;

    Card* card = m_deqPoolCards.back();
    m_deqPoolCards.pop_back();
    m_deqNoUseCards.push_back(card);
    if (spriteOf(card).getPorktInfos().empty())
        spriteOf(card).changleCardValue(getRandomCardVale());
    record(RecordType::ToWaste, card, CardInfoSrc::Stock);

    turnOntoWaste(spriteOf(card), wait, getWasteDepth());
    playCardInPoolMoveAnimation0(wait);
    return true;
}

int GameQuillacre::getRandomCardVale()
{
    std::vector<int> ranks;
    for (const Card* card : getExposedCards())
        if (typeOf(card) == CardType::Ordinary && spriteOf(card).getIsNextCanToClick())
            std::ranges::copy(spriteOf(card).getNextLoopCardValue(), std::back_inserter(ranks));
    return m_cBiasedDraw.drawNumber(ranks);
}

/// The stock fans out to the left, and piles up on the first place past its limit.
Vec2 GameQuillacre::getPoolPoint(int cardsAbove, Vec2 start)
{
    const float lastPlace = std::floor((start.x - g_cCardPoolMinPoint.x) / g_fCardInPoolDistance);
    return start - Vec2(g_fCardInPoolDistance * (std::min(static_cast<float>(cardsAbove), lastPlace) + 1), 0);
}

void GameQuillacre::forEachPoolCard(const std::function<void(Card*, Vec2, int)>& visit) const
{
    const auto count = static_cast<int>(m_deqPoolCards.size());
    for (int above = 0; above < count; ++above)
        visit(m_deqPoolCards.rbegin()[above], getPoolPoint(above), g_nCardPoolTag + count - 1 - above);
}

/// The wait passes outside the card's queue, where several would add up and hold back the card when it is drawn.
void GameQuillacre::slidePoolCard(Card* card, Vec2 place, float wait, float duration)
{
    spriteOf(card).setDestPoint(place);
    spriteOf(card).run(sequence(delay(wait), call([this, card, duration] {
                                    if (std::ranges::find(m_deqPoolCards, card) != m_deqPoolCards.end())
                                        spriteOf(card).addAction(moveTo(duration, spriteOf(card).getDestPoint()));
                                })));
}

void GameQuillacre::playCardInPoolMoveAnimation(Vec2 start, float wait)
{
    int above = static_cast<int>(m_deqPoolCards.size());
    for (Card* card : m_deqPoolCards)
        slidePoolCard(card, getPoolPoint(--above, start), wait, kSlideTime);
}

void GameQuillacre::burnPoolCards(int count, float wait)
{
    for (int burnt = 0; burnt < count && !m_deqPoolCards.empty(); ++burnt) {
        Card* card = m_deqPoolCards.back();
        record(RecordType::Removed, card, CardInfoSrc::Stock);
        moveToRemoved(card);
        tossOffScreen(spriteOf(card), wait + 0.1f * static_cast<float>(burnt));
    }
}

/// A penalty for an uneven balance, which no rule hands out at present.
void GameQuillacre::handlePorkLibra(float wait)
{
    burnPoolCards(2, wait);
    runLater(wait + 0.5f, [this, wait] { m_pGamePlay->upPorkLibraAnimation(wait, true); });
}
