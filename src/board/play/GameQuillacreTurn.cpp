/*
 * Carries a tapped card through its whole turn: it is matched, sent to the waste or into its
 * effect, the other cards count a turn, payouts run, covered cards turn up, and the move is closed
 * for undo. Cards change places at once while their animations are queued, so waits in seconds are
 * handed from method to method. endMove may play a further card by itself, which runs the same
 * path again before the move is flushed. playNextLoop closes a turn without a played card, through
 * finishTurn and then closeMove.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

/// Tortoises that leave in the same turn go one after the other.
constexpr float kTortoiseGap = 0.2f;

void shakeRefused(CardSprite& card)
{
    card.setDestScale(1);
    card.addAction(
        sequence(soundEffect(Sound::CardRefused), scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1)));
}

bool isPairCard(CardType type)
{
    return type == CardType::Groundhog || type == CardType::Hammer;
}

} // namespace

// Pair and Remove cards go straight to their effects, without the clickable and neighbour tests
// that other cards must pass. A card that fails either test is only shaken, and no turn is
// counted.
void GameQuillacre::pokerLogicHandle()
{
    Card* card = m_pSelectCardInfo;
    if (isPairCard(typeOf(card)))
        playGroundhogAnimation(card);
    else if (typeOf(card) == CardType::Remove)
        playRemoveAnimation(card, 0);
    else if (checkCardCanToClick(card) && checkCradIsNear(card, getShowCardInfo()))
        moveToNoUsePool(card);
    else
        shakeRefused(spriteOf(card));
}

/// Only the first decoration found acts.
void GameQuillacre::moveToNoUsePool(Card* card)
{
    if (typeOf(card) == CardType::WildColor)
        playEffect(Sound::ColorWildPlayed);

    const CardSprite& sprite = spriteOf(card);
    // The order is a priority: a card with both a bird and a bomb plays the bird alone. The plain
    // move to the waste is left for when playUnlockAnimation returns false.
    if (sprite.getIsHavaComponent(CommonData::m_sComponentNameBird))
        playBirdAnimation(card);
    else if (sprite.getIsHavaComponent(CommonData::m_sComponentNameRattan))
        playRatanAnimation(card);
    else if (sprite.getIsHavaComponent(CommonData::m_sComponentNameBomb))
        playBombAnimation(card);
    else if (sprite.getIsHavaComponent(CommonData::m_sComponentNameBonus))
        playBonusCoinsAnimation(card, 0);
    else if (!playUnlockAnimation(card, 0))
        playGotoNoUseAnimation(card, 0, true);
}

void GameQuillacre::playGotoNoUseAnimation(Card* card, float wait, bool isTapped)
{
    bool rollsCoins = true;
    const float payoutTime = playOntoWaste(card, wait, wait + 0.2f, rollsCoins);
    // Read before endMove, which may put a further card on the waste; this sprite must land at its
    // own depth.
    const int z = getWasteDepth();
    // The cards turned up here are recorded, so this must come before endMove flushes the move, or
    // they would fall into the next undo step.
    const int uncovered = addCanShowCard(card);

    CardSprite& sprite = spriteOf(card);
    m_pGamePlay->addBatterCoin(&sprite, wait, rollsCoins, isTapped);
    m_pGamePlay->addBatter(&sprite, wait + payoutTime);

    // False means that a wild card followed by itself. This card then flies without the sound and
    // the hiding of its decorations, and its reveal does not wait for the payouts.
    const bool endsMove = endMove(wait + kAutoPlayDelay, wait + kFlightTime + payoutTime + kFlipTime);

    setUprightDest(sprite, g_cNoUseCardPlacePoint);
    sprite.addAction(
        sequence(delay(wait), endsMove && isTapped ? soundEffect(Sound::CardPlayed) : nullptr,
                 together(flyToWaste(sprite.position()), endsMove ? hideDecorations() : nullptr,
                          sequence(delay(endsMove ? payoutTime : 0), revealAction(uncovered)), setDepth(z))));
}

float GameQuillacre::playOntoWaste(Card* card, float wait, float scrollWait, bool& rollsCoins)
{
    const float landing = wait + kFlightTime;
    // The record copies how the card stands, so it has to be made before the card moves.
    record(RecordType::ToWaste, card);
    weighStar(card, wait);
    playGemAnimation(card, wait, true);
    loopCompleteBeforeHandler(landing, true);
    moveToWaste(card);
    const float payoutTime = loopCompleteAfterHandler(landing, rollsCoins);
    checkCardIsNeedMove(scrollWait);

    // Undoing the ToWaste record shows these arrows again.
    if (Node* valueArrows = spriteOf(card).childByName(CommonData::m_sAddValueSpriteName))
        valueArrows->setVisible(false);
    return std::max(0.0f, payoutTime - landing);
}

// True means that there was nothing to play. One wild card is played per call, and its own endMove
// looks for the next.
bool GameQuillacre::playAutoGoToNoUseAnimation(float wait)
{
    const auto found = std::ranges::find_if(m_mapCardInfos, [](const auto& entry) {
        const Card* card = entry.second;
        return isExposed(card) && typeOf(card) == CardType::WildColor && standsForEveryCard(card);
    });
    if (found == m_mapCardInfos.end())
        return true;
    playGotoNoUseAnimation(found->second, wait, true);
    return false;
}

// A chain of automatic plays is one undo step, because only the call that finds no further card
// flushes. A tap followed by two wild cards runs this three times and flushes once.
bool GameQuillacre::endMove(float autoPlayWait, float outcomeWait)
{
    if (!playAutoGoToNoUseAnimation(autoPlayWait))
        return false;
    m_cRecordManager.flush();
    checkGameOver(outcomeWait);
    return true;
}

void GameQuillacre::loopCompleteBeforeHandler(float wait, bool isQuiet)
{
    bool hasValueArrows = false;
    for (Card* card : getFaceUpCards()) {
        // The tapped card and Give cards are neither recorded nor stepped here.
        if (card == m_pSelectCardInfo || typeOf(card) == CardType::Give)
            continue;
        record(RecordType::TurnStep, card);
        spriteOf(card).autoLoopHandler(wait);
        hasValueArrows |= spriteOf(card).getIsHavaComponent(CommonData::m_sComponentNameValueAdd);
    }
    if (hasValueArrows && !isQuiet)
        run(sequence(delay(wait), soundEffect(Sound::ValueStep)));
}

// Payouts run in passes until one takes no time. Dollars follow one another, and give cards queue
// behind them: with a wait of 1 and two dollars of 0.5 s each, the dollars start at 1 and 1.5 and
// the first give card at 2. Passes of 1 s, 0.5 s and 0 return 1.5.
float GameQuillacre::loopCompleteAfterHandler(float wait, bool& rollsCoins)
{
    // A copy, since paying out can take cards off the board during the loops.
    const CardInfoSet exposed = getFaceUpCards();
    const auto forEachOf = [&](CardType type, const auto& payOut) {
        for (Card* card : exposed)
            if (typeOf(card) == type)
                payOut(card);
    };

    float tortoiseStart = 0;
    float tortoiseTime = 0;
    forEachOf(CardType::Tortoise, [&](Card* tortoise) {
        if (const float duration = playTortoiseAnimation(tortoise, wait + tortoiseStart); duration > 0) {
            tortoiseStart += kTortoiseGap;
            tortoiseTime = tortoiseStart + duration;
        }
    });
    float dollarTime = 0;
    forEachOf(CardType::DollarReward, [&](Card* card) {
        dollarTime += playRewardCoinAnimation(card, wait + dollarTime);
        rollsCoins = false;
    });
    float giveTime = 0;
    forEachOf(CardType::Give, [&](Card* card) { giveTime += addCardToPool(card, wait + dollarTime + giveTime); });

    // What has paid out and left may have exposed more.
    const float duration = std::max({tortoiseTime, dollarTime, giveTime});
    return duration > 0 ? duration + loopCompleteAfterHandler(wait + duration, rollsCoins) : 0;
}

/// Locks and clouds do not keep a card face down.
bool GameQuillacre::checkCardCanShow(const Card* card)
{
    // A card with nothing over it passes, as all_of is true for an empty set.
    return std::ranges::all_of(card->getUpCards(), [](const Card* upper) { return isLockOrOvercast(typeOf(upper)); });
}

int GameQuillacre::addCanShowCard(const Card* uncoverer)
{
    const int key = idOf(uncoverer);
    for (const auto& [id, card] : m_mapCardInfos) {
        if (isFaceUp(card) || !checkCardCanShow(card))
            continue;
        record(RecordType::TurnedUp, card);
        // Only the side to end on is set now; playShowCard flips the sprite later. Batches are
        // kept by uncoverer, so a card's flight reveals just what that card freed.
        spriteOf(card).setDestIsShowBack(false);
        m_mapShowCards[key].insert(card);
    }
    return key;
}

void GameQuillacre::playShowCard(int key)
{
    // The batch is taken out of the map, so it flips once and a second call with the same key does
    // nothing.
    const auto batch = m_mapShowCards.extract(key);
    if (!batch)
        return;
    for (Card* card : batch.mapped()) {
        spriteOf(card).hideBackSprite(kFlipTime);
        if (isPairCard(typeOf(card)))
            playEffect(Sound::GroundhogAppears);
    }
}

Action* GameQuillacre::revealAction(int key)
{
    return call([this, key] { playShowCard(key); });
}

void GameQuillacre::playNextLoop(float wait, bool& rollsCoins)
{
    closeMove(wait, finishTurn(wait, rollsCoins));
}

GameQuillacre::TurnTimes GameQuillacre::finishTurn(float wait, bool& rollsCoins)
{
    const float reveal = wait + loopCompleteAfterHandler(wait, rollsCoins);
    if (m_deqNoUseCards.empty())
        showPoolCard(wait);
    addCanShowCard(nullptr);
    const float turnedUp = reveal + kFlipTime;
    // The outcome is checked only after the payouts, the flip and any scroll that follows.
    return {reveal, turnedUp + checkCardIsNeedMove(turnedUp)};
}

void GameQuillacre::closeMove(float wait, TurnTimes times)
{
    runLater(times.reveal, [this] { playShowCard(0); });
    endMove(wait, times.end);
}
