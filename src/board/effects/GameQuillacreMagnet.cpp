/*
 * Plays cards that remove others, above all the magnet, which sucks in the clickable cards near
 * it. The caught cards are chosen first, then the magnet is spent, and each caught card is
 * weighed, removed and sent off with a small stagger. The magnet's own action runs alongside and
 * ends with the reveal of newly freed cards. Whether the magnet was a start prop decides if its
 * catch is recorded.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/CardPictures.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

constexpr int kMagnetDepth = 2200;

void getSuckedIn(CardSprite& card, Vec2 magnet, float wait)
{
    card.setDestPoint(magnet);
    // The pull begins 1 s after `wait` and ends at 1.4 s; absorbCard uses the same two moments for
    // the star and gem and for the lock.
    card.addAction(sequence(delay(wait + 0.8f), rotateTo(0.2f, headingOf(magnet - card.position()) + 90),
                            soundEffect(Sound::MagnetPull), setDepth(card.z() + GameQuillacre::g_nNoUseCardZOrder),
                            together(scaleTo(0.4f, 0.1f), moveTo(0.4f, magnet)), hide()));
}

void openBlackHole(Node* magnet)
{
    playEffect(Sound::MagnetOpens);
    // The particles belong to the magnet's parent, one depth above the magnet, so they do not
    // swell or spin with it.
    CardPictures::emitParticles("plist/blacHole.plist", *magnet->parent(), magnet->position(), kMagnetDepth + 1, 1,
                                0.8f);
}

void pullAndLeave(CardSprite& magnet, float wait, float pullTime, Action* gone)
{
    const Vec2 exit = beyondCorner(magnet.x() >= screen().center().x, 300, 300);
    setUprightDest(magnet, exit);
    // The magnet stays swollen for `pullTime` and a further second, so that the last caught card
    // is gone before it spins off on its own side of the screen.
    magnet.addAction(sequence(
        delay(wait), callWithTarget(openBlackHole),
        together(sequence(scaleTo(0.2f, 1.2f), delay(pullTime)), sequence(delay(0.3f), setDepth(kMagnetDepth))),
        delay(1), scaleTo(0.2f, 1), startSpinning(3), moveTo(0.4f, exit), hide(), gone));
}

} // namespace

float GameQuillacre::playRemoveAnimation(Card* card, float wait)
{
    return standsForEveryCard(card) ? playVolcanicAnimation(card, wait) : playAbsorbCardAnimation(card, wait);
}

/// Only a card of the layout comes back with an undo; props are used up.
void GameQuillacre::spendRemoveCard(Card* card)
{
    if (getIsOnBoard(card))
        record(RecordType::Removed, card);
    moveToRemoved(card);
}

float GameQuillacre::playAbsorbCardAnimation(Card* magnet, float wait)
{
    Cards caught = getExposedCards();
    // Being exposed is not enough: a card must also be clickable and within the magnet's reach. An
    // empty catch is allowed, and the magnet is still spent.
    std::erase_if(caught, [magnet](const Card* card) {
        return !checkCardCanToClick(card) || !spriteOf(magnet).checkCradIsNear(card->getCardSprite());
    });
    const bool isRecorded = magnet->getCardInfoFromCreateType() != CardInfoFromCreateType::StartProp;
    spendRemoveCard(magnet);

    float stagger = 0;
    for (Card* card : caught) {
        absorbCard(card, spriteOf(magnet).position(), wait + stagger, wait + 1.1f, isRecorded);
        // Four cards leave 0.2 s apart and ten cards 0.1 s apart, so the stagger never adds up to
        // more than about 1 s. With no cards the loop, and so the division, is skipped.
        stagger += std::min(1 / static_cast<float>(caught.size()), 0.2f);
    }
    const float pullTime = stagger + 0.4f;
    // addCanShowCard is called here, after the catch has been removed, although the reveal it
    // yields plays only when the magnet has gone.
    pullAndLeave(spriteOf(magnet), wait, pullTime, sequence(revealAction(addCanShowCard(magnet)), holdInput()));

    const float turnEnd = wait + pullTime + 0.8f + kFlipTime;
    bool rollsCoins = true;
    loopCompleteBeforeHandler(turnEnd, true);
    playNextLoop(turnEnd, rollsCoins);
    // Counted from the end of `wait`: with four caught cards pullTime is 1.2 s and the result 2.3
    // s.
    return pullTime + 1.1f;
}

void GameQuillacre::absorbCard(Card* card, Vec2 magnet, float wait, float coinWait, bool isRecorded)
{
    const float departure = wait + 1;
    weighStar(card, departure);
    playGemAnimation(card, departure, isRecorded);
    if (isRecorded)
        record(RecordType::Removed, card);
    moveToRemoved(card);
    m_pGamePlay->addBatterCoin(card->getCardSprite(), coinWait, false, true);
    getSuckedIn(spriteOf(card), magnet, wait);
    // A caught card can still open a lock slot, at the moment it vanishes into the magnet.
    playUnlockNoAnimation(card, departure + 0.4f, isRecorded);
}
