#pragma once

#include "cards/kinds/CardKind.h"

/// A marker of a scrolling level: the arrow that holds the direction or, with direction 0, the flag at the end.
class MoveSprite : public CardKind<MoveSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    engine::Size getCardSize() const override { return size(); }

    int getMoveDir() const { return m_nMoveDir; }

private:
    int m_nMoveDir = 0;
};
