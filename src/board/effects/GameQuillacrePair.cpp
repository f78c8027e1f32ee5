/*
 * Removes a groundhog and a hammer together when one is played and the other lies exposed and face
 * up. The partner is picked first, and without one nothing changes. Then both cards are recorded
 * and removed, after which two separate sprite actions, timed to meet, show the groundhog hopping
 * over to the hammer and both flying off. Payouts, combo and the close of the move follow in that
 * order.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/RandomPick.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

namespace {

constexpr float kPairTime = 1;

void hopOverAndAway(CardSprite& groundhog, Vec2 hammer, Action* gone)
{
    groundhog.setZ(GameQuillacre::g_nNoUseCardZOrder + 2);
    // Hop, pause and exit take 0.4 + 0.2 + 0.4 s, which equals kPairTime, so the reveal starts as
    // the turn's payouts fall due.
    groundhog.addActions(sequence(soundEffect(Sound::GroundhogHop), curve(0.4f, groundhog.position(), hammer, 300, 300),
                                  delay(0.2f), moveTo(0.4f, groundhog.getDestPoint()), gone, delay(kFlipTime)),
                         spin(5));
}

void spinAway(CardSprite& hammer, Vec2 exit, Action* gone)
{
    hammer.setZ(GameQuillacre::g_nNoUseCardZOrder + 1);
    hammer.setDestPoint(exit);
    // The blow at 0.5 s falls in the groundhog's pause, between its landing at 0.4 s and its
    // departure at 0.6 s.
    hammer.addAction(sequence(delay(0.5f), soundEffect(Sound::HammerHit), startSpinning(3), moveTo(0.4f, exit), gone));
}

} // namespace

// Returns false, with nothing recorded or moved, if the card has no partner.
bool GameQuillacre::playGroundhogAnimation(Card* card)
{
    const bool isGroundhog = typeOf(card) == CardType::Groundhog;
    Cards partners = getExposedCards();
    std::erase_if(partners, [isGroundhog](const Card* other) {
        return typeOf(other) != (isGroundhog ? CardType::Hammer : CardType::Groundhog) ||
               spriteOf(other).getBackIsVisible();
    });
    if (partners.empty())
        return false;

    Card* partner = tarv::pickRandom(partners);
    // The groundhog always comes first, whichever was played; front() and back() below rely on it.
    const Cards pair = isGroundhog ? Cards{card, partner} : Cards{partner, card};
    for (Card* half : pair) {
        record(RecordType::Removed, half);
        weighStar(half, 0);
    }
    loopCompleteBeforeHandler(kPairTime, true);
    // Both halves leave the board before addCanShowCard is asked, so cards that lay under either
    // one can count as free.
    for (Card* half : pair)
        moveToRemoved(half);

    CardSprite& groundhog = spriteOf(pair.front());
    CardSprite& hammer = spriteOf(pair.back());
    // Read before any sprite moves. The hammer gets the opposite side, so the two fly apart.
    const bool groundhogLeavesRight = groundhog.x() > hammer.x();
    groundhog.setDestPoint(beyondCorner(groundhogLeavesRight, 300, 300));
    hopOverAndAway(groundhog, hammer.position(), revealAction(addCanShowCard(card)));

    // The combo counts between the payouts and the close of the move, so that an undo takes it back.
    bool rollsCoins = true;
    const TurnTimes times = finishTurn(kPairTime, rollsCoins);
    m_pGamePlay->addBatterCoin(&groundhog, 0.1f, rollsCoins, true);
    m_pGamePlay->addBatterCoin(&hammer, 0.6f, rollsCoins, true);
    spinAway(hammer, beyondCorner(!groundhogLeavesRight, 300, 300), holdInput());
    closeMove(kPairTime, times);
    return true;
}
