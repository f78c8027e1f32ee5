#pragma once

#include "cards/kinds/CardKind.h"

/// A card that takes cards off the board: a magnet for a suit or a colour, or the volcano for every card.
class RemoveCardSprite : public CardKind<RemoveCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
};
