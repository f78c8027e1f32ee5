/*
 * Brings new cards into a running game: bought cards and combo rewards for the stock, and a bought
 * wild card for the waste. Each path creates the card, puts it in its deque and attaches a sprite
 * with a destination, then animates the sprite towards it. In the stock deque the front is the
 * bottom and the back is the top. Reward cards are also kept under a key, so that the same key can
 * take them out again.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/MathTools.h"
#include "framework/tools/Tools.h"

using namespace engine;
using namespace CardMotions;

namespace {

constexpr float kExtraCardsTime = 1;

/// The card comes up from below, and swings upright about its lower left corner.
void swingInFromBelow(CardSprite& card, float wait)
{
    // While the anchor is the lower left corner, positions are half a card off. With half a card
    // at (50, 70) and a destination of (300, 200), the sprite moves to (250, 130), and
    // restOnCentre then restores the anchor and adds the half back, so nothing appears to jump.
    const Vec2 halfCard = card.getCardSize().center();
    const auto restOnCentre = [&card, halfCard] {
        card.setAnchor(kCenter);
        card.setPosition(card.position() + halfCard);
    };
    card.setPosition(belowScreen());
    card.setRotation(90);
    card.setAnchor({});
    card.addAction(sequence(delay(wait), together(rotateTo(0.4f, 0), moveTo(0.2f, card.getDestPoint() - halfCard)),
                            call(restOnCentre)));
}

void swoopIntoStock(CardSprite& card, Vec2 from, float wait, float duration)
{
    const Vec2 place = card.getDestPoint();
    // From x 100 to x 700 a third is 200, which puts the control points at x 300 and 600, one high
    // and one low. The curve ends 75 above the place, and the last move drops the card in.
    const float third = (place.x - from.x) / 3;
    Action* swoop = bezierTo(duration, from + Vec2(third, 350), from + Vec2(2.5f * third, -300), place + Vec2(0, 75));

    card.setPosition(from);
    card.setScale(0.1f);
    card.setVisible(false);
    // The back is drawn over the HUD for the first 0.4 s of flight and then returns to the normal
    // drawing order.
    card.getBackSprite()->setGlobalZ(kOverHud);
    card.addAction(sequence(delay(wait), show(), soundEffect(Sound::CardFly),
                            together(scaleTo(0.5f, 1), rotateTo(duration, 720), easeSineIn(swoop),
                                     sequence(delay(0.4f), targeted(card.getBackSprite(), setGlobalDepth(0)))),
                            moveTo(0.2f, place)));
}

void flyBackToMeter(CardSprite& card)
{
    const Vec2 exit = beyondCorner(true, 100, 100);
    // The fade and shrink fill the last 0.2 s of the 0.5 s flight. The sprite then removes itself,
    // so the card must already be out of the stock.
    card.run(sequence(together(moveTo(0.5f, exit), rotateTo(0.2f, headingOf(exit - card.position()) + 90),
                               sequence(delay(0.3f), together(fadeOut(0.2f), scaleTo(0.2f, 0.1f)))),
                      removeSelf()));
}

void tossFromButton(CardSprite& card, Vec2 button, Action* landed)
{
    const Vec2 waste = card.getDestPoint();
    const float third = (waste.x - button.x) / 3;
    card.setPosition(button);
    card.setScale(1.5f);
    card.setGlobalZ(kOverHud);
    card.run(sequence(soundEffect(Sound::WildCardFly),
                      together(rotateTo(kFlightTime, 720), scaleTo(kFlightTime, 1),
                               bezierTo(kFlightTime, button + Vec2(third, 500), button + Vec2(2 * third, 500), waste),
                               sequence(delay(0.3f), setGlobalDepth(0))),
                      landed));
}

} // namespace

/// Bought cards go under the stock, and no undo takes them back.
void GameQuillacre::playGiveCardUseCoin(int count)
{
    showGameEndAboutButton(false);
    m_nAddPoolCardCount += count;
    const int baseDepth = g_nCardPoolTag + static_cast<int>(m_deqPoolCards.size()) - m_nAddPoolCardCount;
    // Counting down matches push_front: each later card lies deeper, so it gets a lower depth and
    // the next point below the stock. With five cards the waits run from 0.5 s to 0.1 s, the
    // bottom card swings in first, and the last one rests at 0.9 s, inside kExtraCardsTime.
    for (int nth = count; nth > 0; --nth) {
        Card* card = makeCard(CardInfoFromCreateType::Bought);
        attachSprite(card, CardSprite::create(), baseDepth + nth);
        spriteOf(card).setDestPoint(getPoolPoint(static_cast<int>(m_deqPoolCards.size())));
        swingInFromBelow(spriteOf(card), 0.1f * static_cast<float>(nth));
        m_deqPoolCards.push_front(card);
    }
    run(sequence(delay(kExtraCardsTime), holdInput()));
}

float GameQuillacre::rewardCard(int key, CardType type, Vec2 from, int count, float wait)
{
    showGameEndAboutButton(false);
    Cards& rewards = m_mapRewardCards[key] = {};
    for (int nth = 0; nth < count; ++nth) {
        // An index equal to the size is still a valid place to insert: it puts the card at the
        // back, on top of the stock.
        const int index = tarv::MathTools::randIntNum(0, static_cast<int>(m_deqPoolCards.size()));
        rewards.push_back(makeCard(CardInfoFromCreateType::ComboReward));
        m_deqPoolCards.insert(m_deqPoolCards.begin() + index, rewards.back());
    }

    float flightTime = 0.6f;
    // A card without a sprite is one inserted just above; the others only slide to make room.
    // Flights last 0.6 s, 0.7 s, 0.8 s and so on, so the rewards land one after another.
    forEachPoolCard([&](Card* card, Vec2 place, int z) {
        if (card->getCardSprite()) {
            spriteOf(card).setZ(z);
            slidePoolCard(card, place, wait, kSlideTime);
            return;
        }
        attachSprite(card, type == CardType::WildColor ? CardSprite::create(type, "") : CardSprite::create(), z);
        spriteOf(card).setDestPoint(place);
        swoopIntoStock(spriteOf(card), from, wait, flightTime);
        flightTime += 0.1f;
    });
    return kExtraCardsTime;
}

void GameQuillacre::reverseBatterGiveCard(int key)
{
    // The exchange leaves an empty list behind, so a second call with the same key does nothing.
    for (Card* card : std::exchange(m_mapRewardCards[key], {})) {
        std::erase(m_deqPoolCards, card);
        flyBackToMeter(spriteOf(card));
    }
}

void GameQuillacre::createWildCard(Node* sender)
{
    playEffect(Sound::PropUsed);
    Card* card = makeCard(CardInfoFromCreateType::Bought);
    // The card is in the waste and on record before it has a sprite; the flight from the button is
    // only for show.
    m_deqNoUseCards.push_back(card);
    record(RecordType::Bought, card, CardInfoSrc::Bought, CommonData::m_sRecordBuyWildUseCoin);
    m_cRecordManager.flush();

    CardSprite* sprite = CardSprite::create(CardType::WildColor, "");
    attachSprite(card, sprite, getWasteDepth());
    turnUpAtOnce(*sprite);
    sprite->setDestPoint(g_cNoUseCardPlacePoint);
    // The button lies in another part of the node tree, so its position is converted to the card
    // layer, where the sprite moves.
    tossFromButton(*sprite, tarv::Tools::getRelativePosition(sender, m_pCardLayer), holdInput());
}
