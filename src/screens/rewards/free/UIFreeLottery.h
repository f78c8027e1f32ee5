#pragma once

#include "screens/common/GameDialog.h"
#include "screens/common/PurseBar.h"
#include "screens/rewards/free/CoinBands.h"

class FreeLotteryPorkSprite;

/// The prize of a video: the player picks one of three cards and gets the coins on it. The pick cannot be skipped, and
/// the dialog closes by itself.
class UIFreeLottery : public GameDialog
{
public:
    static UIFreeLottery* create() { return engine::makeInitialized<UIFreeLottery>(); }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr float kRestingScale = 1.5f;

    struct Card
    {
        FreeLotteryPorkSprite* sprite = nullptr;
        float targetScale = kRestingScale;
    };

    void onBack() override {}

    void dealCards();
    void updateCard();

    void playRewardAnimation(FreeLotteryPorkSprite* chosen);
    void dismissOtherCards(const FreeLotteryPorkSprite* chosen);
    void finish();

    std::array<Card, 3> m_cCards;
    bool m_bIsCanTouch = false;
    PurseBar m_cPurse;
    CoinBands m_cBands{CoinBands::mostCoins()};
};
