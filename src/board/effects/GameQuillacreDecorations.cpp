/*
 * Plays the moves in which a played card's decoration takes effect, and the lightning that strikes
 * the stock. Game state changes at once, while sprites catch up through timed actions that share
 * the same delays. The component and bomb moves both spend the waste's top card by throwing it
 * through the played card, then offer the played card to a lock. They differ in whether the played
 * card stays or travels on.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/decorations/CardMessageData.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

namespace {

/// When the thrown waste card hits the played card's decoration.
constexpr float kHitTime = 0.4f;
constexpr int kBonusCoinPictures = 20;
constexpr int kBoltDepth = 3000;

/// The card flies at the point and on, out of the top corner beyond it.
void throwPast(CardSprite& card, Vec2 point)
{
    const Vec2 exit = beyondCorner(card.x() <= point.x, 200, 0);
    setUprightDest(card, exit);
    // The card reaches the point at 0.3 s and rests there until 0.4 s, which is kHitTime, so a
    // change to these steps has to be matched there.
    card.addActions(sequence(soundEffect(Sound::VineThrow), moveTo(0.3f, point), delay(0.1f), moveTo(0.3f, exit)),
                    repeat(rotateBy(0.3f, 720), 3));
}

void hopWithBonus(CardSprite& card)
{
    card.run(sequence(soundEffect(Sound::BonusCoins),
                      together(scaleTo(0.25f, 1.2f), rotateTo(0.1f, 0), moveBy(0.25f, {0, 50})),
                      together(scaleTo(0.25f, 1), moveBy(0.25f, {0, 50}))));
}

void flashBolt(Node& layer, Vec2 from, Vec2 to, float wait)
{
    Sprite* bolt = addSprite(layer, "lightning.png", from, kBoltDepth);
    bolt->setAnchor({0, 0.5f});
    bolt->setRotation(headingOf(to - from));
    bolt->setScaleX(0);
    bolt->setVisible(false);
    const auto flicker = [bolt](float scaleY) { return call([=] { bolt->setScaleY(scaleY); }); };
    // The anchor at the left middle pins the bolt to its start while it stretches: 600 units with
    // a picture 300 wide ends at scale 2. Stretch and flicker last 0.3 s together.
    bolt->run(sequence(delay(wait), show(), scaleTo(0.1f, from.distanceTo(to) / bolt->size().width, 1),
                       soundEffect(Sound::Lightning), flicker(-1), delay(0.1f), flicker(1), delay(0.1f), removeSelf()));
}

} // namespace

void GameQuillacre::playRatanAnimation(Card* card)
{
    playCompontAnimation(card, CommonData::m_sComponentNameRattan);
}

/// The waste's top card is spent on breaking the decoration, and the played card stays.
void GameQuillacre::playCompontAnimation(Card* card, const char* name)
{
    constexpr float kTurnEnd = 0.5f;
    useDecoration(card, name, kHitTime);
    loopCompleteBeforeHandler(kTurnEnd, true);
    throwWasteTopAt(card);
    // Before the move is closed, so that its undo gives the slot back.
    playUnlockNoAnimation(card, kTurnEnd, true);
    bool rollsCoins = true;
    playNextLoop(kTurnEnd, rollsCoins);
}

void GameQuillacre::playBombAnimation(Card* card)
{
    useDecoration(card, CommonData::m_sComponentNameBomb, kHitTime);
    throwWasteTopAt(card);
    // A fitting lock takes the card over its bubble to the waste; otherwise the card takes the
    // ordinary way there, so exactly one of the two flights runs.
    if (!playUnlockAnimation(card, kHitTime))
        playGotoNoUseAnimation(card, kHitTime, true);
}

void GameQuillacre::throwWasteTopAt(const Card* card)
{
    Card* top = getShowCardInfo();
    record(RecordType::Removed, top, CardInfoSrc::Waste);
    moveToRemoved(top);
    throwPast(spriteOf(top), spriteOf(card).position());
}

void GameQuillacre::playBonusCoinsAnimation(Card* card, float wait)
{
    useDecoration(card, CommonData::m_sComponentNameBonus, kHitTime);
    const float firstCoin = m_pGamePlay->playGiveCoinAnimation(spriteOf(card).getDestPoint(), kBonusCoinPictures, wait);
    run(sequence(delay(wait + firstCoin), call([this] { upCoinUI(); })));
    hopWithBonus(spriteOf(card));

    // The hop lasts two steps of 0.25 s. Here a lock slot may open without a flight, and the card
    // goes to the waste in either case.
    const float afterHop = wait + 0.5f;
    playUnlockNoAnimation(card, afterHop, true);
    playGotoNoUseAnimation(card, afterHop, true);
}

void GameQuillacre::handLightning(const void* message)
{
    const auto* strike = static_cast<const CardMessageData*>(message);
    if (!strike || !strike->m_pCard)
        return;
    flashBolt(*m_pCardLayer, strike->m_pCard->position(), g_cCardPoolPoint - Vec2(50, 0), strike->m_fDelay);
    // The extra 0.3 s is the bolt's visible life, so the burning starts as the bolt disappears.
    burnPoolCards(strike->m_nLevel, strike->m_fDelay + 0.3f);
}
