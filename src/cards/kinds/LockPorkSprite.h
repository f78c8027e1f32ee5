#pragma once

#include "cards/kinds/CardKind.h"

/// A padlock whose values are its open slots, bottom slot first, each shown as a bubble.
/// It shrinks as slots go, and the size of the kind is that of the lock drawn last.
class LockPorkSprite : public CardKind<LockPorkSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    /// False, with the last face left in place, when no slot is open.
    bool upSprite();

    /// Takes a slot and answers the centre of its bubble in the space of the parent. The bubble goes after `wait`.
    engine::Vec2 handle(int slot, float wait) override;
    /// Gives back the slot taken last, if there is one.
    void reverseHandle() override;

private:
    struct RecordLockInfo
    {
        PokerAboutInfos m_cValue;
        int m_nIndex;
    };

    engine::Vec2 getBubblePoint(int slot) const;
    void addBubble(const PokerAboutInfos& value, engine::Vec2 point);

    std::vector<engine::Sprite*> m_vecBubbles;
    std::vector<RecordLockInfo> m_vecTakenSlots;
};
