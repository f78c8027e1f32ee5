#pragma once

#include "cards/kinds/CardKind.h"
#include "cards/kinds/PlayingCardSprite.h"

/// A card without a rank, which matches by suit, by colour, or every card.
class WildColorCardSprite : public CardKind<WildColorCardSprite, PlayingCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    bool upSprite() override;

private:
    void drawSingleValue(const PokerAboutInfos& value);
    void drawSuits();
};
