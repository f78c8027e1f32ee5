#pragma once

#include "cards/records/TileObjectInfo.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <set>

class CardQuillacreInfo;
class CardSprite;

/// How a card came into play.
enum class CardInfoFromCreateType
{
    Dealt = 0, ///< From the level, or a blank stock card of the deal.
    Given = 1, ///< Paid into the stock by a give card.
    ComboReward = 2,
    Bought = 3,    ///< Extra stock cards, and the cards of the wild and volcanic props.
    StartProp = 4, ///< Made by a prop at the start of the level.
};

/// Orders cards by age, so that play never depends on addresses. It reads the cards: erase one before deleting it.
struct CardAgeOrder
{
    bool operator()(const CardQuillacreInfo* left, const CardQuillacreInfo* right) const;
};

using CardInfoSet = std::set<CardQuillacreInfo*, CardAgeOrder>;

/// One card in play: its sprite, its slot in the level, and which cards lie on it and under it.
/// Links always go both ways. Deleting a card does not undo them; its owner does that first.
class CardQuillacreInfo
{
public:
    /// A card made during play, which has no slot in the level.
    explicit CardQuillacreInfo(CardInfoFromCreateType createType);
    explicit CardQuillacreInfo(std::unique_ptr<TileObjectInfo> slot);

    /// Shares the sprite and names the same neighbours, which do not know of the copy.
    std::unique_ptr<CardQuillacreInfo> copy() const;

    /// Null until the board has built it.
    CardSprite* getCardSprite() const;
    void setCardSprite(CardSprite* sprite);
    /// Null for a card made during play.
    TileObjectInfo* getTileObjectInfo() const { return m_pTileObjectInfo.get(); }
    CardInfoFromCreateType getCardInfoFromCreateType() const { return m_eCreateType; }

    /// The cards that lie on this one; it is exposed when there are none.
    const CardInfoSet& getUpCards() const { return m_setUpCards; }
    /// The cards that this one lies on.
    const CardInfoSet& getDownCards() const { return m_setDownCards; }

    // Null, a link that exists already and a link that does not exist are all ignored.
    void addUpCard(CardQuillacreInfo* upper);
    void addDownCard(CardQuillacreInfo* lower);
    void removeUpCard(CardQuillacreInfo* upper);
    void removeDownCard(CardQuillacreInfo* lower);
    void removeAllUpCard();
    void removeAllDownCard();
    void removeAllLinkCard();

private:
    friend CardAgeOrder;

    static inline std::uint64_t g_nCardsMade = 0;

    std::uint64_t m_nSerial = ++g_nCardsMade;
    engine::Ref<CardSprite> m_pCardSprite;
    std::unique_ptr<TileObjectInfo> m_pTileObjectInfo;
    CardInfoSet m_setUpCards;
    CardInfoSet m_setDownCards;
    CardInfoFromCreateType m_eCreateType = CardInfoFromCreateType::Dealt;
};
