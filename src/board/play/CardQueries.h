#pragma once

#include "cards/CardSprite.h"
#include "cards/records/CardQuillacreInfo.h"
#include "cards/records/TileObjectInfo.h"

/// The questions that the rules keep asking of a card in play, which always has a sprite.

inline CardSprite& spriteOf(const CardQuillacreInfo* card)
{
    return *card->getCardSprite();
}

inline CardType typeOf(const CardQuillacreInfo* card)
{
    return spriteOf(card).getCardType();
}

/// 0 for a card that is not from the layout.
inline int idOf(const CardQuillacreInfo* card)
{
    return card && card->getTileObjectInfo() ? card->getTileObjectInfo()->getID() : 0;
}

inline bool isExposed(const CardQuillacreInfo* card)
{
    return card->getUpCards().empty();
}

/// As the rules see it; the card may still be turning over.
inline bool isFaceUp(const CardQuillacreInfo* card)
{
    return !spriteOf(card).getDestIsShowBack();
}

/// Whether an animation of the card runs or waits. A card that has left the table for good has none.
inline bool isMoving(const CardQuillacreInfo* card)
{
    const CardSprite* sprite = card->getCardSprite();
    return sprite && sprite->parent() && (sprite->actionCount() > 0 || !sprite->getPlayActions().empty());
}

constexpr bool isLockOrOvercast(CardType type)
{
    return type == CardType::Lock || type == CardType::Overcast;
}

/// These are not dealt but stand on the table from the start, and no tap takes them.
constexpr bool isObstacle(CardType type)
{
    return isLockOrOvercast(type) || type == CardType::Tortoise;
}

/// The first value, which is where special cards keep their count; empty for a card without values.
inline PokerAboutInfos firstValueOf(const CardQuillacreInfo* card)
{
    const CardValues& values = spriteOf(card).getPorktInfos();
    return values.empty() ? PokerAboutInfos{} : values.front();
}

inline bool standsForEveryCard(const CardQuillacreInfo* card)
{
    return firstValueOf(card).m_eWildType == WildPorkType::EveryCard;
}
