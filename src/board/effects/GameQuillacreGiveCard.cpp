/*
 * Pays cards from a give card onto the top of the stock, and takes them back. The number comes
 * either from the value printed on the card or from a die roll. The stock is extended at once,
 * while the give card's own action and the flights of the paid cards run side by side, kept in
 * step only by the timing constants. The paid cards are remembered for each give card, and that
 * list is what the way back works from.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/kinds/GiveCardSprite.h"
#include "core/math/MathTools.h"
#include "engine/text/Label.h"
#include "framework/tools/Tools.h"
#include "framework/widgets/NumberScroller.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

/// From the give card's start to the first card paid, with a count on it and with a die.
constexpr float kCountLeadTime = 0.8f;
// Adds up the steps of rollDie before its first beat: 0.7 s to rise, 0.5 s of die animation and
// 1.7 s for the number. The counted lead is the same rise plus the 0.1 s to the first peak.
// Changing a step means changing its constant.
constexpr float kDieLeadTime = 2.9f;
/// From one paid card to the next.
constexpr float kBeatTime = 0.3f;

// Gives null when the label is of another kind, which is how resetCountLabel tells the two sorts
// of give card apart.
template <typename Kind>
Kind* countLabelOf(const CardSprite& giveCard)
{
    return dynamic_cast<Kind*>(giveCard.childByName(CommonData::m_sGiveLabelName));
}

Action* riseToMiddle(Sound sound)
{
    return sequence(soundEffect(sound), setDepth(GameQuillacre::g_nNoUseCardZOrder),
                    together(moveTo(0.5f, screen().center()), rotateTo(0.5f, 0), scaleTo(0.5f, 1.2f)), delay(0.2f));
}

/// The give card swells once for each card that it pays. `atPeak` may be null.
Action* beat(Action* atPeak)
{
    // The three steps of 0.1 s add up to kBeatTime; if they differed, the swelling would drift
    // away from the departing cards.
    return sequence(scaleTo(0.1f, 1.5f), atPeak, scaleTo(0.1f, 1.2f), delay(0.1f));
}

Action* countDown(const CardSprite& giveCard, int count)
{
    auto* label = countLabelOf<Label>(giveCard);
    std::vector<Action*> steps{riseToMiddle(Sound::GiveCardRise)};
    // With a count of 3 the label shows 2, 1 and 0, one at each peak, and is then hidden.
    for (int left = count - 1; left >= 0; --left)
        steps.push_back(beat(call([label, left] { label->setText(GiveCardSprite::getCountText(left)); })));
    steps.push_back(targeted(label, hide()));
    return sequence(steps);
}

Action* rollDie(const CardSprite& giveCard, int count)
{
    auto* counter = countLabelOf<tarv::NumberScroller>(giveCard);
    const auto roll = [counter, count] {
        counter->setUpFunction([](int /*value*/) { playEffect(Sound::DiceTick); });
        counter->setNumber(count, 1.2f, 1);
    };
    return sequence(riseToMiddle(Sound::DiceCardRise), soundEffect(Sound::DiceRoll),
                    targeted(giveCard.childByName(CommonData::m_sDiceSpriteName),
                             tarv::Tools::getSimpleAnimate("lucky%04d.png", 0, 12, 0.5f)),
                    call(roll), delay(1.7f), repeat(beat(nullptr), count), delay(0.2f));
}

/// The notes climb with each card, as far as the run goes.
Sound noteOfPaidCard(bool hasDie, int nth)
{
    // A die pays at most kDieFaces cards, which bounds its notes. A printed count has no such
    // bound here, so later cards repeat the last note.
    return hasDie ? Sound::DiceCardFirst + nth : std::min(Sound::GiveCardFirst + nth, Sound::GiveCardLast);
}

/// The card springs from the give card onto the top of the stock, then slides to its own place and depth.
void springOntoStock(CardSprite& card, float wait, Sound note, Vec2 stockTop, int z)
{
    const Vec2 start = screen().center() + Vec2(0, 30);
    // With the start at x 400 and the stock at x 800, the control points lie at x 500 and 600 on
    // the screen's upper edge, so the arc rises steeply and stays in view.
    const float quarter = (stockTop.x - start.x) / 4;
    const float top = screen().top();
    Action* arc = bezierTo(0.8f, {start.x + quarter, top}, {start.x + 2 * quarter, top}, stockTop);

    card.setPosition(start);
    card.setScale(0.1f);
    card.setOpacity(0);
    card.setVisible(false);
    // The card keeps its flying depth until it is on the stock, and only then takes its depth
    // among the stock cards, before it slides into place.
    card.addAction(sequence(delay(wait), soundEffect(note), show(),
                            together(fadeIn(0.2f), scaleTo(0.2f, 1), rotateTo(0.5f, -720), easeSineOut(arc)),
                            setDepth(z), delay(0.1f), moveTo(0.3f, card.getDestPoint())));
}

void resetCountLabel(const CardSprite& giveCard)
{
    if (auto* label = countLabelOf<Label>(giveCard))
        label->setText(label->userText());
    if (auto* counter = countLabelOf<tarv::NumberScroller>(giveCard))
        counter->setNumber(1);
    if (auto* die = dynamic_cast<Sprite*>(giveCard.childByName(CommonData::m_sDiceSpriteName)))
        die->showFrame("lucky0000.png");
    // Looked up as a plain Node, so it works for both kinds of label; countDown leaves its label
    // hidden.
    countLabelOf<Node>(giveCard)->setVisible(true);
}

void flyBackUnder(CardSprite& card, const CardSprite& giveCard, int z)
{
    card.setDestPoint(giveCard.getDestPoint());
    // Halfway through the flight the card drops to just below the give card's depth, so that it
    // slips under it before its sprite is removed.
    card.run(
        sequence(together(moveTo(kFlipTime, giveCard.getDestPoint()), rotateTo(kFlipTime, giveCard.getDestAngle()),
                          scaleTo(kFlipTime, giveCard.getDestScale()), sequence(delay(kFlipTime / 2), setDepth(z - 1))),
                 removeSelf()));
}

} // namespace

float GameQuillacre::addCardToPool(Card* giveCard, float wait)
{
    showGameEndAboutButton(false);
    record(RecordType::GavePayout, giveCard);
    moveToRemoved(giveCard);

    CardSprite& giver = spriteOf(giveCard);
    // A give card with no printed value is one with a die.
    const bool hasDie = giver.getPorktInfos().empty();
    const int count =
        hasDie ? tarv::MathTools::randIntNum(1, GiveCardSprite::kDieFaces) : firstValueOf(giveCard).m_nNumber;
    const float leadTime = hasDie ? kDieLeadTime : kCountLeadTime;
    setUprightDest(giver, {screen().center().x, screen().size.height + 500});
    giver.addAction(sequence(delay(wait), hasDie ? rollDie(giver, count) : countDown(giver, count),
                             moveTo(0.2f, giver.getDestPoint()), holdInput()));

    // Point 0 is the top of the stock. With 10 cards and a count of 3, the counter starts at 13:
    // the old cards slide to points 12 to 3, and the new ones get 2, 1 and 0, the last paid ending
    // on top.
    int above = static_cast<int>(m_deqPoolCards.size()) + count;
    for (Card* card : m_deqPoolCards)
        slidePoolCard(card, getPoolPoint(--above), wait + leadTime, 0.3f);
    for (int nth = 0; nth < count; ++nth) {
        Card* card = makeCard(CardInfoFromCreateType::Given);
        attachSprite(card, CardSprite::create(), g_nNoUseCardZOrder + nth);
        spriteOf(card).setDestPoint(getPoolPoint(--above));
        // The depth uses the size before push_back, which is the index that the card is about to
        // have in the stock.
        springOntoStock(spriteOf(card), wait + leadTime + kBeatTime * static_cast<float>(nth),
                        noteOfPaidCard(hasDie, nth), getPoolPoint(0),
                        g_nCardPoolTag + static_cast<int>(m_deqPoolCards.size()));
        m_deqPoolCards.push_back(card);
        m_mapGiveCards[giveCard].push_back(card);
    }
    // For a printed count of 3, the last card starts at 0.8 + 0.6 s and needs 1.2 s, so it rests
    // at 2.6 s; the result is 3.0 s. The caller's wait is not included.
    return leadTime + kBeatTime * static_cast<float>(count + 1) + 1;
}

/// The give card has its old destination again, and `z` is its old depth.
void GameQuillacre::takeBackGivenCards(Card* giveCard, int z)
{
    resetCountLabel(spriteOf(giveCard));
    // Emptying the list while taking it keeps a later call from removing the same cards twice.
    for (Card* card : std::exchange(m_mapGiveCards[giveCard], {})) {
        std::erase(m_deqPoolCards, card);
        flyBackUnder(spriteOf(card), spriteOf(giveCard), z);
    }
}
