#pragma once

#include "cards/kinds/CardKind.h"
#include "cards/kinds/PlayingCardSprite.h"

/// The ordinary card: one rank in one suit, or a blank face while it waits in the stock.
class GeneralPorkSprite : public CardKind<GeneralPorkSprite, PlayingCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    bool init() override;
    CardValues parseTitleString(const std::string& title) override;
    bool upSprite() override;

    void changleCardValue(int number) override;
    std::vector<int> getNextLoopCardValue() const override;
    /// Steps the rank, or the card number, at once. The face follows after `wait` seconds.
    void addCardValue(int step, float wait);
    void curtainRandomCardValue(int step, float wait);

private:
    void addValueArrow(int step) override;
    void addRandomCurtain(bool open) override;
    void redrawAfter(float wait, int tag);
};
