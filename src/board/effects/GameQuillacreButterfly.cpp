/*
 * Plays a card that carries the bird decoration, which knocks another exposed card off the board.
 * playBirdAnimation spends the decoration, lets chooseBirdTarget pick the victim and sends a
 * butterfly to it. The target is moved to the removed cards at once, while delayed actions show
 * its fall later, so the delays here must agree with each other. Without a target the butterfly
 * simply flies off and the played card goes to the waste sooner.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/math/RandomPick.h"
#include "framework/tools/Tools.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;
using tarv::Tools;

namespace {

constexpr int kButterflyDepth = 2200;
/// When the card that the butterfly has landed on starts to fall.
constexpr float kFallTime = 1.3f;

Sprite* releaseButterfly(CardSprite& card)
{
    constexpr int kFrames = 18;
    constexpr int kFirstFrame = 5;
    const auto flap = [](int first, int last) {
        // Each stretch lasts its share of one second: frames 5 to 17 take 13/18 and frames 0 to 4
        // take 5/18, so the joined loop flaps evenly.
        return Tools::getSimpleAnimate("butterfly%04d.png", first, last,
                                       static_cast<float>(last - first + 1) / kFrames);
    };
    // The perch is converted to the parent's coordinates because the butterfly is a child of the
    // parent and must fly free of the card.
    const Vec2 perch = Tools::getRelativePosition({card.getCardSize().width / 2 + 10, 75.5f}, &card, card.parent());
    Sprite* butterfly = addSprite(*card.parent(), "butterfly0000.png", perch, kButterflyDepth);
    butterfly->run(repeatForever(sequence(flap(kFirstFrame, kFrames - 1), flap(0, kFirstFrame - 1))));
    return butterfly;
}

Action* flutter(float duration, Vec2 from, Vec2 to)
{
    return curve(duration, from, to, 300, -300);
}

/// The butterfly rests on the target for `rest` seconds, if it has one, and leaves on the far side of the screen.
void flyButterfly(CardSprite& card, const CardSprite* target, float rest, Action* arrived)
{
    Sprite* butterfly = releaseButterfly(card);
    const Vec2 start = butterfly->position();
    const Vec2 stop = target ? target->position() : card.position();
    // A butterfly from the left half leaves on the right and the other way round, 300 beyond the
    // edge and level with its stop.
    const Vec2 exit(beyondCorner(start.x < screen().center().x, 300, 0).x, stop.y);
    // With a target the flight takes 0.5 seconds and the rest another 0.5, so the arrived action
    // runs after 1 second; without one it runs at once.
    butterfly->run(sequence(soundEffect(Sound::ButterflyFly), target ? flutter(0.5f, start, stop) : nullptr,
                            delay(rest), arrived, flutter(rest + 0.8f, stop, exit), removeSelf()));
}

void teeterAndFall(CardSprite& card)
{
    const float angle = card.getDestAngle();
    // The destination is set first because the last move below reads it; it lies 400 under the
    // screen's edge.
    card.setDestPoint({card.getDestPoint().x, screen().bottom() - 400});
    // The wait of 1 second matches the butterfly's flight and rest. With the two tilts of 0.1 and
    // 0.2 the fall begins at 1.3, which is kFallTime; a change to one needs the other.
    card.addAction(sequence(delay(1), soundEffect(Sound::ButterflyHit), rotateTo(0.1f, angle - 10),
                            rotateTo(0.2f, angle + 10), soundEffect(Sound::CardFall),
                            easeSineIn(moveTo(0.2f, card.getDestPoint()))));
}

bool canBeKnockedOff(const CardQuillacreInfo* card)
{
    const CardType type = typeOf(card);
    return (isPlayingCard(type) || type == CardType::Remove || type == CardType::DollarReward) &&
           spriteOf(card).getIsCanToClick();
}

bool isWorthKeeping(const CardQuillacreInfo* card)
{
    const CardType type = typeOf(card);
    return type == CardType::Remove || type == CardType::WildColor ||
           (type == CardType::Ordinary && spriteOf(card).getIsHavaComponent(CommonData::m_sComponentNameBird));
}

} // namespace

void GameQuillacre::playBirdAnimation(Card* card)
{
    useDecoration(card, CommonData::m_sComponentNameBird, 0);
    Card* target = chooseBirdTarget(card);
    const float rest = target ? 0.5f : 0;
    flyButterfly(spriteOf(card), target ? target->getCardSprite() : nullptr, rest, holdInput());

    if (target) {
        // These calls take kFallTime so that what they show waits for the card to drop, although
        // the target leaves play now.
        playUnlockNoAnimation(target, kFallTime, true);
        record(RecordType::Removed, target);
        weighStar(target, kFallTime);
        playGemAnimation(target, kFallTime, true);
        moveToRemoved(target);
        teeterAndFall(spriteOf(target));
        m_pGamePlay->addBatterCoin(target->getCardSprite(), kFallTime, false, false);
    }
    // With a target this is 1.5 seconds, just when the fall of 0.2 that began at 1.3 is over;
    // without one it is 1 second.
    playUnlockNoAnimation(card, rest + 1, true);
    playGotoNoUseAnimation(card, rest + 1, false);
}

/// Cards that help the player are taken only when there is no other.
GameQuillacre::Card* GameQuillacre::chooseBirdTarget(const Card* played) const
{
    Cards candidates = getExposedCards();
    // The played card is ruled out by name, as it may still be among the exposed ones.
    std::erase_if(candidates, [played](const Card* card) { return card == played || !canBeKnockedOff(card); });
    // With a Remove card and a plain card exposed, only the plain one stays a candidate; if all
    // are worth keeping, none is struck out. An empty list passes the test too and ends as null
    // below.
    if (!std::ranges::all_of(candidates, isWorthKeeping))
        std::erase_if(candidates, isWorthKeeping);
    return candidates.empty() ? nullptr : tarv::pickRandom(candidates);
}
