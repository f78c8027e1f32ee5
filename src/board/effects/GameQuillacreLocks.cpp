/*
 * Lets a played card open a slot of a lock on the board. The search takes the first exposed lock
 * with a matching slot, marks the slot as used and, once the lock has none left, removes it with
 * the cards under it. Callers choose between a full move, in which the card flies past the bubble
 * to the waste, and opening the slot alone. Both report whether a lock was found, so that the
 * caller can go another way if not.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "board/rules/LockRule.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

namespace {

/// The card ends hidden but opaque, as an undo needs it.
void fadeAway(CardSprite& card, float wait, Action* sound, float duration)
{
    // Hiding comes before the opacity is restored; the other order would flash the card back into
    // view. `sound` may be null.
    card.addAction(sequence(delay(wait), sound, fadeOut(duration), hide(), fadeIn(0)));
}

void flyByBubble(CardSprite& card, float wait, Vec2 bubble, int z, Action* reveal)
{
    setUprightDest(card, GameQuillacre::g_cNoUseCardPlacePoint);
    // The card reaches the bubble after kFlightTime with two full turns, then flies to the waste.
    // The reveal starts 0.2 s into that second flight.
    card.addAction(sequence(delay(wait), soundEffect(Sound::UnlockFly), setDepth(z),
                            together(rotateTo(kFlightTime, card.rotation() + 720), moveTo(kFlightTime, bubble)),
                            soundEffect(Sound::UnlockHit),
                            together(flyToWaste(bubble), sequence(delay(0.2f), reveal))));
}

} // namespace

// `slot` is written only after the type checks pass, and becomes -1 if no slot matches, so read it
// only when the result is true.
bool GameQuillacre::checkCardLock(const Card* lock, const Card* card, int& slot)
{
    if (!isExposed(lock) || typeOf(lock) != CardType::Lock || !isPlayingCard(typeOf(card)))
        return false;
    slot = LockRule::findSlot(spriteOf(lock).getPorktInfos(), spriteOf(card).getPorktInfos()).value_or(-1);
    return slot >= 0;
}

// Opens at most one slot, even if several locks would match. The result is the bubble's position,
// or nothing if no lock fits.
std::optional<Vec2> GameQuillacre::openLockSlot(const Card* card, float wait, bool isRecorded)
{
    for (Card* lock : m_setLockCards) {
        int slot = -1;
        if (!getIsOnBoard(lock) || !checkCardLock(lock, card, slot))
            continue;
        if (isRecorded)
            record(RecordType::LockSlot, lock);
        // The slot has to be handled before the lock is tested for being empty, because the last
        // slot opened is what makes it so. The bubble reacts when the flying card arrives.
        const Vec2 bubble = spriteOf(lock).handle(slot, wait + kFlightTime);
        if (spriteOf(lock).getPorktInfos().empty())
            removeOpenedLock(lock, wait, isRecorded);
        return bubble;
    }
    return std::nullopt;
}

/// The lock takes with it all that it lies on, which as a rule is its clouds.
void GameQuillacre::removeOpenedLock(Card* lock, float wait, bool isRecorded)
{
    const auto remove = [&](Card* card) {
        if (isRecorded)
            record(RecordType::LockRemoved, card);
        moveToRemoved(card);
    };
    // A copy, so the loop does not depend on what removing the lock does to its links.
    const CardInfoSet clouds = lock->getDownCards();
    remove(lock);
    fadeAway(spriteOf(lock), wait + kFlightTime, nullptr, 0.2f);
    for (Card* cloud : clouds) {
        remove(cloud);
        fadeAway(spriteOf(cloud), wait + 1.5f, soundEffect(Sound::LockOpens), 1);
    }
}

// On false no slot was opened and the card has not moved, so the caller still has to play it.
bool GameQuillacre::playUnlockAnimation(Card* card, float wait)
{
    const auto bubble = openLockSlot(card, wait, true);
    if (bubble)
        playUnlockAnimation1(card, *bubble, wait);
    return bubble.has_value();
}

// For cards that stay or travel in their own way: the slot opens, but the card is not sent
// anywhere.
bool GameQuillacre::playUnlockNoAnimation(Card* card, float wait, bool isRecorded)
{
    return openLockSlot(card, wait, isRecorded).has_value();
}

void GameQuillacre::playUnlockAnimation1(Card* card, Vec2 bubble, float wait)
{
    bool rollsCoins = true;
    const float payoutTime = playOntoWaste(card, wait, wait + 1.2f, rollsCoins);
    const int uncovered = addCanShowCard(card);
    m_pGamePlay->addBatterCoin(card->getCardSprite(), wait, rollsCoins, true);
    m_pGamePlay->addBatter(card->getCardSprite(), payoutTime);
    flyByBubble(spriteOf(card), wait, bubble, getWasteDepth(), revealAction(uncovered));
    // The move ends after both flights, to the bubble and on to the waste, plus the payouts and
    // one card flip.
    endMove(wait + kAutoPlayDelay, wait + 2 * kFlightTime + payoutTime + kFlipTime);
}
