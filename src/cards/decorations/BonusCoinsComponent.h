#pragma once

#include "cards/decorations/CardComponent.h"

/// A gold frame that pays coins when its card is taken.
class BonusCoinsComponent : public CardComponent
{
public:
    void init(int coins) { m_nCoins = coins; }
    void initialize() override;

    void handComponent(float wait) override;
    void reverseComponent() override;

private:
    int m_nCoins = 0;
};
