/*
 * Creates the board's cards and moves them between the layout, the waste and the removed set.
 * m_vecAllCards owns the cards made here, while the map, the queues and the set hold plain
 * pointers, so leaving a pile does not destroy a card. The queries for face-up and matching cards
 * both start from getExposedCards.
 */
#include "board/GameQuillacre.h"
#include "board/effects/CardMotions.h"
#include "board/play/CardQueries.h"
#include "cards/decorations/CardComponent.h"
#include "screens/level/UIGamePlay.h"

#include <algorithm>

using namespace engine;
using namespace CardMotions;

GameQuillacre::Card* GameQuillacre::makeCard(CardInfoFromCreateType origin)
{
    // The returned pointer stays valid when the vector grows, since only the owning pointers move.
    return m_vecAllCards.emplace_back(std::make_unique<Card>(origin)).get();
}

GameQuillacre::Card* GameQuillacre::makeCard(std::unique_ptr<TileObjectInfo> slot)
{
    return m_vecAllCards.emplace_back(std::make_unique<Card>(std::move(slot))).get();
}

void GameQuillacre::attachSprite(Card* card, CardSprite* sprite, int z)
{
    card->setCardSprite(sprite);
    m_pCardLayer->addChild(sprite, z);
}

bool GameQuillacre::getIsOnBoard(const Card* card) const
{
    // A card from outside the layout is looked up as id 0, so the pointer is compared as well as
    // the id.
    const auto entry = m_mapCardInfos.find(idOf(card));
    return entry != m_mapCardInfos.end() && entry->second == card;
}

GameQuillacre::Cards GameQuillacre::getExposedCards() const
{
    Cards exposed;
    // Walks the cards by rising id, an order that findCardAt relies on for overlapping cards.
    for (const auto& [id, card] : m_mapCardInfos)
        if (isExposed(card) && checkCardInCanTouchScene(card))
            exposed.push_back(card);
    return exposed;
}

CardInfoSet GameQuillacre::getFaceUpCards() const
{
    CardInfoSet faceUp;
    std::ranges::copy_if(getExposedCards(), std::inserter(faceUp, faceUp.end()), isFaceUp);
    return faceUp;
}

GameQuillacre::Cards GameQuillacre::getMatchingCards() const
{
    Cards cards = getExposedCards();
    std::erase_if(cards, [this](const Card* card) { return !checkCradIsNear(getShowCardInfo(), card); });
    return cards;
}

// A card that is not on the board, such as one from the stock, loses only its links.
void GameQuillacre::takeOffBoard(Card* card)
{
    card->removeAllLinkCard();
    if (getIsOnBoard(card))
        m_mapCardInfos.erase(idOf(card));
}

void GameQuillacre::moveToRemoved(Card* card)
{
    // The card may come from the layout, the stock or the waste; erasing it from a queue that
    // lacks it does nothing.
    takeOffBoard(card);
    std::erase(m_deqPoolCards, card);
    std::erase(m_deqNoUseCards, card);
    m_setRemoveCards.insert(card);
}

void GameQuillacre::moveToWaste(Card* card)
{
    takeOffBoard(card);
    m_deqNoUseCards.push_back(card);
}

void GameQuillacre::record(RecordType type, Card* card, CardInfoSrc source, const std::string& text)
{
    m_cRecordManager.record(type, card, source, text);
}

bool GameQuillacre::useDecoration(Card* card, const char* name, float wait, bool isRecorded)
{
    // Returns false, with nothing recorded, if the card does not carry this decoration.
    CardComponent* decoration = spriteOf(card).getComponent(name);
    if (!decoration)
        return false;
    if (isRecorded)
        record(RecordType::Decoration, card, CardInfoSrc::Board, name);
    decoration->handComponent(wait);
    return true;
}

void GameQuillacre::weighStar(Card* card, float wait)
{
    // The balance is told only when the card really had a star.
    if (useDecoration(card, CommonData::m_sComponentNameStar, wait))
        m_pGamePlay->addPorkLibraInfos(card->getCardSprite(), wait);
}
