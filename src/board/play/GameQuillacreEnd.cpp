/*
 * Decides when a level is over and plays its ending. checkGameOver judges the state at the time of
 * the call and sets m_bIsGameOver at once, which blocks touches and further checks while the
 * animations finish. A bomb takes the same route with its own flag. A win pays for the cards left
 * in the stock one after another before its dialog opens, while a loss goes straight to its
 * dialog.
 */
#include "board/GameQuillacre.h"
#include "board/data/GameData.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "engine/ui/Text.h"
#include "framework/helpers/TextInfo.h"
#include "framework/helpers/UITools.h"
#include "framework/tools/Tools.h"
#include "progress/player/UserData.h"
#include "progress/tasks/TaskManager.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

namespace {

constexpr TextInfo kPayoutStyle{.hasShadow = true, .hasOutline = true, .textColor = {248, 219, 179}};

/// Pays for the n-th card left in the stock, counted from 1 at the top, and returns its coins.
int payForStockCard(CardType type, int nth)
{
    auto& level = *GamePlayData::getInstance();
    // As counting starts at 1, the top card already earns one step: with a base of 100 and a step
    // of 20, the third card pays 100 + 3 * 20 = 160.
    const int coins = type == CardType::WildColor
                          ? level.getCoinWildCardWithWin() + nth * level.getAddCoinWildCardWithWin()
                          : level.getCoinGeneralCardWithWin() + nth * level.getAddCoinGeneralCardWithWin();
    // The coins are credited at once, although the card's animation may start later.
    UserData::getInstance()->addCurrentCoin(coins);
    level.addClumCoinInLevel(coins);
    TaskManager::getInstance()->clumCoin(coins);
    level.addCurrentScore(level.getScoreWithBatter(1));
    return coins;
}

/// A coin and the amount, centred above the card.
void showPayoutOver(CardSprite& card, int coins, float wait)
{
    constexpr float kY = 290;
    constexpr float kGap = 5;
    auto* label = make<Text>(std::to_string(coins), GameData::getInstance()->getNumFontName(), 60.0f);
    UITools::setTextInfo(label, kPayoutStyle);
    label->setAnchor({0, 0.5f});
    card.addChild(label);
    Node* coin = addSprite(card, "play_gold_01.png", {}, 0);
    coin->setScale(0.6f);

    const float coinWidth = coin->boundingBox().size.width;
    // Coin, gap and label are centred as one block. On a card 200 wide, a coin of 55, a gap of 5
    // and a label of 60 leave 80, so the block starts at 40. The coin is placed by its centre at
    // 67.5, and the label by its left edge at 100.
    const float left = (card.getCardSize().width - coinWidth - kGap - label->size().width) / 2;
    coin->setPosition(left + coinWidth / 2, kY);
    label->setPosition(left + coinWidth + kGap, kY);
    for (Node* part : {coin, static_cast<Node*>(label)}) {
        part->setOpacity(0);
        part->run(sequence(delay(wait), fadeIn(0.1f)));
    }
}

void riseAndFade(CardSprite& card, float wait, UIGamePlay* hud)
{
    // Lets the closing fade of the card reach the coin and the amount on it.
    tarv::Tools::setCascadeOpacityEnabled(&card);
    card.run(sequence(delay(wait), soundEffect(Sound::StockPayout), moveTo(0.2f, card.getDestPoint() + Vec2(0, 250)),
                      call([hud] {
                          hud->upCoinsPlayAnimation();
                          hud->upScorePlayAnimation();
                      }),
                      fadeOut(0.3f)));
}

} // namespace

/// The outcome is decided now, and shown after the wait.
void GameQuillacre::checkGameOver(float wait)
{
    if (m_bIsGameOver)
        return;

    // An empty layout counts as a win even if a bomb has gone off.
    const bool isWon = m_mapCardInfos.empty();
    if (isWon || m_bIsBomb) {
        removeAllArrowSprites();
        // Set before the wait, so a second call in the meantime cannot open another dialog.
        m_bIsGameOver = true;
        runLater(wait, [this, isWon] { isWon ? gameWinHandler() : openLossDialog(); });
        return;
    }

    upTutorialArrows();
    // Checked again after the wait, because by then the stock may have been refilled or the level
    // may have ended.
    runLater(wait, [this] {
        if (m_deqPoolCards.empty() && !m_bIsGameOver)
            showGameEndAboutButton(true);
    });
}

/// A bomb that goes off after the level has ended changes nothing.
void GameQuillacre::showCardBomb(const void* seconds)
{
    if (m_bIsGameOver)
        return;
    m_bIsBomb = true;
    // The argument points to an int, and null means no wait.
    checkGameOver(seconds ? static_cast<float>(*static_cast<const int*>(seconds)) : 0);
}

void GameQuillacre::showGameEndAboutButton(bool show)
{
    m_pGamePlay->showGameEndButton(show, 0.5f);
    m_pGamePlay->showGiveCardButton(show, 0);
    if (show)
        offerFirstUseGiveCard();
}

void GameQuillacre::gameWinHandler()
{
    // Spreads the payouts over about three seconds, at most 0.4 s apart: 5 cards would give 0.6
    // and are held to 0.4, while 10 cards give 0.3. The inner maximum avoids a division by zero
    // for an empty stock.
    const float interval = std::min(3 / std::max(static_cast<float>(m_deqPoolCards.size()), 1.0f), 0.4f);
    float wait = 0;
    int nth = 0;
    forEachPoolCard([&](Card* card, Vec2 /*place*/, int /*z*/) {
        riseAndFade(spriteOf(card), wait, m_pGamePlay);
        showPayoutOver(spriteOf(card), payForStockCard(typeOf(card), ++nth), wait);
        wait += interval;
    });
    if (m_pPetImage)
        m_pPetImage->run(sequence(moveBy(0.5f, {0, 600}), hide()));
    // By now the wait is one interval past the last card's start. With 10 cards that card starts
    // at 2.7 s and is gone at 3.2 s, and the dialog opens at 3.5 s.
    runLater(wait + 0.5f, [this] { openWinDialog(); });
}
