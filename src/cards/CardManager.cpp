/*
 * Keeps a counted reference to each card it makes and, on update, starts waiting animations on
 * those still held elsewhere.
 */
#include "cards/CardManager.h"

CardSprite* CardManager::createCardSprite(CardType type, const std::string& title)
{
    CardSprite* card = CardSprite::create(type, title);
    if (card)
        m_vecCards.emplace_back(card);
    return card;
}

void CardManager::updata(float elapsed)
{
    // A count of one means that only this list still holds the card.
    std::erase_if(m_vecCards, [](const auto& card) { return card->referenceCount() == 1; });
    for (CardSprite* card : m_vecCards)
        card->upCardData(elapsed);
}
