/*
 * Turns touches and keys into moves. A touch goes to an exposed layout card first and to the top
 * of the stock second, and false is returned when neither takes it. The small checks on cards here
 * also serve the queries for exposed and matching cards.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "framework/screen/UIManager.h"
#include "progress/player/UserData.h"
#include "screens/level/UIGamePlay.h"

using namespace engine;
using namespace CardMotions;
using tarv::KEY_CODE;

bool GameQuillacre::onTouchBegan(const Touch& touch)
{
    if (!getIsCanPlay() || m_bIsGameOver || !m_bIsCanTouch)
        return false;

    // pokerLogicHandle takes no argument, so the chosen card is passed through this member, which
    // is cleared straight after.
    m_pSelectCardInfo = findCardAt(touch.location);
    if (m_pSelectCardInfo) {
        m_cBiasedDraw.resetHelp();
        pokerLogicHandle();
        m_pSelectCardInfo = nullptr;
        return true;
    }
    // The back of the queue is the top of the stock; the empty check has to come first, as back()
    // needs an element.
    if (m_deqPoolCards.empty() || !spriteOf(m_deqPoolCards.back()).boundingBox().contains(touch.location))
        return false;
    showNewPorker();
    return true;
}

/// Where exposed cards overlap, the lowest id wins.
GameQuillacre::Card* GameQuillacre::findCardAt(Vec2 point) const
{
    for (Card* card : getExposedCards()) {
        const CardSprite& sprite = spriteOf(card);
        // Asks which side is visible now, unlike isFaceUp, so a card that still shows its back
        // cannot be tapped.
        if (!sprite.getBackIsVisible() && !isObstacle(typeOf(card)) && sprite.getIsClickCardSprite(point))
            return card;
    }
    return nullptr;
}

bool GameQuillacre::checkCradIsNear(const Card* card, const Card* other) const
{
    // Null on either side never matches, not even while the debug switch makes all cards match.
    return card && other && (m_bIsAllNear || spriteOf(card).checkCradIsNear(other->getCardSprite()));
}

bool GameQuillacre::checkCardCanToClick(const Card* card)
{
    return card && card->getCardSprite() && spriteOf(card).getIsCanToClick();
}

bool GameQuillacre::checkCardInCanTouchScene(const Card* card)
{
    // Uses the destination, so a card still sliding counts by where it will end.
    return card && card->getCardSprite() && g_cCanTouchRect.contains(spriteOf(card).getDestPoint());
}

void GameQuillacre::keyOnRelease(KEY_CODE key)
{
    // During the first game the keys do nothing, the back key included.
    if (m_bIsFirstPlayGame)
        return;
    if (key == KEY_CODE::Back && !tarv::UIManager::getInstance()->getIsShowDialog())
        openSettings();
    else if (CommonData::m_bIsDebug)
        handleDebugKey(key);
}

void GameQuillacre::handleDebugKey(KEY_CODE key)
{
    if (key == KEY_CODE::F5 || key == KEY_CODE::F6) {
        // F5 switches on matching between all cards, and F6 switches it off.
        m_bIsAllNear = key == KEY_CODE::F5;
    } else if (key == KEY_CODE::F7) {
        UserData::getInstance()->addCurrentCoin(10000);
        upCoinUI();
    } else if (key == KEY_CODE::F3) {
        m_pGamePlay->playLibraOverAnimation(0);
    }
}
