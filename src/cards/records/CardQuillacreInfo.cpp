/*
 * Keeps the two-way links between cards that cover each other. Linking and unlinking go through
 * addUpCard() and removeUpCard(), which update both cards; copy() alone makes one-sided links. The
 * sets sort by a serial read through the pointers, so a linked card must still exist when its
 * neighbours' sets are used.
 */
#include "cards/records/CardQuillacreInfo.h"

#include "cards/CardSprite.h"

bool CardAgeOrder::operator()(const CardQuillacreInfo* left, const CardQuillacreInfo* right) const
{
    // Serials start at 1, so null, as 0, sorts before every card.
    const auto age = [](const CardQuillacreInfo* card) { return card ? card->m_nSerial : 0; };
    return age(left) < age(right);
}

CardQuillacreInfo::CardQuillacreInfo(CardInfoFromCreateType createType) : m_eCreateType(createType) {}

CardQuillacreInfo::CardQuillacreInfo(std::unique_ptr<TileObjectInfo> slot) : m_pTileObjectInfo(std::move(slot)) {}

std::unique_ptr<CardQuillacreInfo> CardQuillacreInfo::copy() const
{
    // The twin gets a serial of its own, so unlinking it cannot erase the original from a
    // neighbour's set.
    auto twin = std::make_unique<CardQuillacreInfo>(m_eCreateType);
    twin->m_pCardSprite = m_pCardSprite;
    twin->m_pTileObjectInfo = m_pTileObjectInfo ? m_pTileObjectInfo->copy() : nullptr;
    twin->m_setUpCards = m_setUpCards;
    twin->m_setDownCards = m_setDownCards;
    return twin;
}

CardSprite* CardQuillacreInfo::getCardSprite() const
{
    return m_pCardSprite;
}

void CardQuillacreInfo::setCardSprite(CardSprite* sprite)
{
    m_pCardSprite = sprite;
}

void CardQuillacreInfo::addUpCard(CardQuillacreInfo* upper)
{
    if (!upper)
        return;
    m_setUpCards.insert(upper);
    upper->m_setDownCards.insert(this);
}

void CardQuillacreInfo::addDownCard(CardQuillacreInfo* lower)
{
    if (lower)
        lower->addUpCard(this);
}

void CardQuillacreInfo::removeUpCard(CardQuillacreInfo* upper)
{
    if (!upper)
        return;
    m_setUpCards.erase(upper);
    upper->m_setDownCards.erase(this);
}

void CardQuillacreInfo::removeDownCard(CardQuillacreInfo* lower)
{
    if (lower)
        lower->removeUpCard(this);
}

void CardQuillacreInfo::removeAllUpCard()
{
    // The set is moved out first, because removeUpCard() erases from m_setUpCards and would break
    // a loop over it.
    for (CardQuillacreInfo* upper : std::exchange(m_setUpCards, {}))
        removeUpCard(upper);
}

void CardQuillacreInfo::removeAllDownCard()
{
    for (CardQuillacreInfo* lower : std::exchange(m_setDownCards, {}))
        removeDownCard(lower);
}

void CardQuillacreInfo::removeAllLinkCard()
{
    // Afterwards none of the cards it was linked to points back at it, which is what deleting it
    // requires.
    removeAllUpCard();
    removeAllDownCard();
}
