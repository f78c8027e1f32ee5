/*
 * Burns exposed cards for a spent volcano card, changing the game state at once and showing the
 * result through delayed actions. createVolcanicCard makes such a card for a purchase and hands it
 * to playVolcanicAnimation, which has playVolcanicAnimation1 pick the cards and send them to the
 * waste through burnCard, then queues the volcano's rise, the reveal and the end of the shaking.
 * The burn time that comes back paces the later steps, and 0 means that nothing was in reach.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/CardPictures.h"
#include "core/math/MathTools.h"
#include "framework/screen/UIManager.h"
#include "framework/tools/Tools.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

constexpr int kVolcanoDepth = 3000;
/// From the start of the effect to the end of the burst's first second, and from then to the first burnt card.
constexpr float kGatherTime = 2;
constexpr float kFirstBurnDelay = 1.5f;
constexpr float kBurnGap = 0.2f;
constexpr float kShakePeriod = 2;
constexpr float kShakeStrength = 10;
constexpr float kShakeFrequency = 15;

Action* stopShaking()
{
    return call([] { tarv::UIManager::getInstance()->unShakeScene(); });
}

Action* burst(Node& board)
{
    return callWithTarget([&board](Node* volcano) {
        tarv::UIManager::getInstance()->shakeScene(kShakePeriod, kShakeStrength, kShakeFrequency);
        // The pulse lasts 10 times 0.2 seconds and runs beside the volcano's main sequence, so it
        // goes on while the volcano leaves the screen one second later.
        volcano->run(repeat(sequence(scaleTo(0.1f, 1.45f), scaleTo(0.1f, 1.51f)), 10));
        CardPictures::emitParticles("plist/wind.plist", board, {screen().left(), screen().center().y}, kVolcanoDepth,
                                    3.5f, 2);
    });
}

/// `afterBurst` may be null.
void riseAndBurst(CardSprite& volcano, Node& board, float wait, Action* afterBurst)
{
    // The destination is the way out: the sequence below reads it for its last move, so it must be
    // set first.
    volcano.setDestPoint(aboveScreen(300));
    volcano.setZ(kVolcanoDepth);
    volcano.addAction(sequence(delay(wait), soundEffect(Sound::VolcanicRise),
                               together(scaleTo(0.5f, 1.5f), moveTo(0.5f, screen().center()), rotateYTo(0.5f, 720)),
                               delay(0.2f), scaleTo(0.2f, 1), scaleTo(0.4f, 1.5f), burst(board), delay(1), afterBurst,
                               moveTo(0.2f, volcano.getDestPoint())));
}

void blowOntoWaste(CardSprite& card, float wait, int z, Action* reveal)
{
    // The card keeps its old depth for the first 0.1 second of the flight, then takes z, and the
    // reveal follows 0.1 second after that.
    card.run(
        sequence(delay(wait), hideDecorations(), soundEffect(Sound::VolcanicSweep),
                 together(flyToWaste(card.getDestPoint()), sequence(delay(0.1f), setDepth(z), delay(0.1f), reveal)),
                 rotateTo(0, 0)));
}

/// Up to `count` of the cards, from left to right.
GameQuillacre::Cards chooseAtRandom(GameQuillacre::Cards cards, int count)
{
    for (std::size_t last = cards.size(); last-- > 1;)
        std::swap(cards[last], cards[static_cast<std::size_t>(tarv::MathTools::randIntNum()) % last]);
    // A negative count picks no card, and a count beyond the list takes them all.
    cards.resize(std::min(cards.size(), static_cast<std::size_t>(std::max(count, 0))));
    std::ranges::stable_sort(cards, {}, [](const CardQuillacreInfo* card) { return spriteOf(card).x(); });
    return cards;
}

} // namespace

void GameQuillacre::createVolcanicCard(Node* sender)
{
    playEffect(Sound::PropUsed);
    Card* volcano = makeCard(CardInfoFromCreateType::Bought);
    record(RecordType::Bought, volcano, CardInfoSrc::Bought, CommonData::m_sRecordBuyVolcanicUseCoin);

    CardSprite* sprite = CardSprite::create(CardType::Remove, "");
    attachSprite(volcano, sprite, getWasteDepth());
    turnUpAtOnce(*sprite);
    sprite->setPosition(tarv::Tools::getRelativePosition(sender, m_pCardLayer));
    // For 0.3 seconds the card is drawn over the HUD; global depth 0 then returns it to the order
    // of its layer.
    sprite->setGlobalZ(kOverHud);
    sprite->run(sequence(delay(0.3f), setGlobalDepth(0)));
    playVolcanicAnimation(volcano, 0);
}

float GameQuillacre::playVolcanicAnimation(Card* volcano, float wait)
{
    spendRemoveCard(volcano);
    const int uncovered = addCanShowCard(volcano);
    checkCardIsNeedMove(0.2f);
    const float burnTime = playVolcanicAnimation1(firstValueOf(volcano).m_nNumber, wait + kGatherTime);

    bool rollsCoins = true;
    loopCompleteBeforeHandler(wait + burnTime, true);
    playNextLoop(wait + burnTime, rollsCoins);

    // With nothing in reach the turn is over before the burst begins, so the burst must end its own shaking.
    riseAndBurst(spriteOf(volcano), *this, wait, burnTime > 0 ? nullptr : stopShaking());
    run(sequence(delay(wait), revealAction(uncovered), delay(burnTime),
                 rollsCoins ? call([this] { upCoinUI(); }) : nullptr, stopShaking(), holdInput()));
    return burnTime + 0.1f;
}

/// Answers when the last card starts its flight.
float GameQuillacre::playVolcanicAnimation1(int count, float wait)
{
    const bool isAnyInReach = std::ranges::any_of(m_mapCardInfos, [](const auto& entry) {
        return checkCardInCanTouchScene(entry.second) && checkCardCanToClick(entry.second);
    });
    if (!isAnyInReach || count < 1)
        return 0;

    Cards candidates = getExposedCards();
    std::erase_if(candidates,
                  [](const Card* card) { return !isPlayingCard(typeOf(card)) || !checkCardCanToClick(card); });
    // Something is in reach but cannot burn. The time returned is not 0, so the caller still lets
    // the turn last until the gathering ends.
    if (candidates.empty())
        return wait;

    // One gap is taken off because the loop adds it before each card. With a wait of 2 and three
    // cards, they leave at 3.5, 3.7 and 3.9, and 3.9 is returned.
    float departure = wait + kFirstBurnDelay - kBurnGap;
    for (Card* card : chooseAtRandom(candidates, count)) {
        departure += kBurnGap;
        burnCard(card, departure);
    }
    return departure;
}

/// A burnt star is used up without weighing on the balance.
void GameQuillacre::burnCard(Card* card, float wait)
{
    playGemAnimation(card, wait, true);
    record(RecordType::ToWaste, card);
    useDecoration(card, CommonData::m_sComponentNameStar, wait);
    moveToWaste(card);
    // The flight is built from the card's current destination point, so this must come before
    // setUprightDest changes that point.
    blowOntoWaste(spriteOf(card), wait, getWasteDepth(), revealAction(addCanShowCard(card)));
    m_pGamePlay->addBatterCoin(card->getCardSprite(), wait, false, false);
    setUprightDest(spriteOf(card), g_cNoUseCardPlacePoint);
    playUnlockNoAnimation(card, wait + kFlightTime, true);
}
