#pragma once

#include "cards/kinds/CardKind.h"
#include "cards/kinds/PlayingCardSprite.h"

/// A card with two or more ranks, which matches like an ordinary card with any of them.
class WildCardSprite : public CardKind<WildCardSprite, PlayingCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    bool upSprite() override;

    /// Steps every rank at once. The face follows after `wait` seconds.
    void addCardValue(int step, float wait);

private:
    void drawRanks();
    void drawSuits();

    std::string m_sTitle;
};
