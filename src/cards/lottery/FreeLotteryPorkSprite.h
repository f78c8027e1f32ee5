#pragma once

#include "cards/kinds/CardKind.h"
#include "cards/lottery/LotteryCardSprite.h"

/// One of the three cards of the pick-one lottery, which hides an amount of coins.
class FreeLotteryPorkSprite : public CardKind<FreeLotteryPorkSprite, LotteryCardSprite>
{
public:
    static const CardSpriteInfo* const g_pCardSpriteInfo;

    static FreeLotteryPorkSprite* create() { return engine::makeInitialized<FreeLotteryPorkSprite>(); }
    bool init() override;

    int getRewardCoin() const { return m_nRewardCoins; }
    void initRewardCoins(int coins);
    /// Whether a light turns behind the coins, from the next time that the card comes face up.
    void setIsPlayLight(bool playLight) { m_bIsPlayLight = playLight; }

    void showBackSpriteCallFunc(float angle) override;
    void hideBackSpriteCallFunc(float angle) override;

private:
    engine::Sprite* m_pLight = nullptr;
    engine::Text* m_pCoinLabel = nullptr;
    int m_nRewardCoins = 0;
    bool m_bIsPlayLight = false;
};
