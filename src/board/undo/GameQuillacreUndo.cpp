/*
 * The board's side of undo: PorkRecordInfo calls these methods to put back cards, coins and HUD
 * values, and RecordManager calls settleAfterUndo once the whole move is reversed.
 */
#include "board/GameQuillacre.h"
#include "board/data/GamePlayData.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "core/text/StringTools.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;

void GameQuillacre::upCoinUI()
{
    m_pGamePlay->upCoinsPlayAnimation();
}

void GameQuillacre::showResverButton(bool show)
{
    m_pGamePlay->showReverseButton(show);
}

void GameQuillacre::reverseBatter(const std::string& text)
{
    m_pGamePlay->reverseBatter(text);
}

void GameQuillacre::reversePorkLibra(const std::string& text)
{
    m_pGamePlay->reversePorkLibra(text);
}

void GameQuillacre::reverseCoin(const std::string& text)
{
    const int coins = tarv::StringTools::toInt(text);
    // The same sum leaves both the reward count and the HUD's coins, so the two stay in step.
    GamePlayData::getInstance()->addRewardCardCoinCount(-coins);
    m_pGamePlay->addTempCoins(-coins);
}

void GameQuillacre::returnCard(Card* card, CardInfoSrc place)
{
    // Stock and waste cards go to the back of their deques, which restores the old order only
    // because records are reversed newest first.
    m_setRemoveCards.erase(card);
    if (place == CardInfoSrc::Board)
        m_mapCardInfos[idOf(card)] = card;
    else
        (place == CardInfoSrc::Stock ? m_deqPoolCards : m_deqNoUseCards).push_back(card);
}

void GameQuillacre::settleAfterUndo()
{
    upCoinUI();
    playCardInPoolMoveAnimation0(0);
    // The depths that the records bring back are stale if cards were bought or won since.
    runLater(2 * kFlipTime,
             [this] { forEachPoolCard([](Card* card, Vec2 /*place*/, int z) { spriteOf(card).setZ(z); }); });
    run(sequence(delay(kFlipTime), holdInput()));
    showGameEndAboutButton(m_deqPoolCards.empty());
}
