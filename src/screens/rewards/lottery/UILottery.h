#pragma once

#include "screens/common/CurrencyCounter.h"
#include "screens/common/GameDialog.h"
#include "screens/rewards/lottery/LotteryRewardInfo.h"

#include <array>
#include <deque>

/// The gift box of the main map: sixteen cards, of which the player turns one after another until the third is empty.
/// The prizes turned by then are paid, and the dialog saves and closes by itself.
class UILottery : public GameDialog
{
public:
    static UILottery* create() { return engine::makeInitialized<UILottery>(); }

    UILottery();
    ~UILottery() override;

    bool init();
    std::string getClassName() const override { return "UILottery"; }

    void update(float elapsed) override { upCoin(elapsed); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The card at a point of the world, or null.
    LotteryPorkSprite* getTouchLotteryPorkSprite(engine::Vec2 point) const;
    /// While it is closed, the lottery refuses every touch.
    void setIsClose(bool isClosed) { m_bIsClose = isClosed; }

    // The coin label. None of these changes the player's coins.

    void setCoins(long long coins, bool animated);
    void setCoinsPlayAnimation(long long coins) { setCoins(coins, true); }
    void addCoins(long long coins);

    /// Showers icons of its prize from a card, which then leaves.
    void playGiveCoinAnimation(LotteryPorkSprite* card, int count, float wait);
    /// Gathers the cards up and closes, without paying.
    void closeDialog();

private:
    struct Row
    {
        engine::Vec2 first;
        int count = 0;
    };

    static constexpr const char* kCardSheet = "ui/card/cloud_value";
    static constexpr engine::Size g_cJianGeCard{168, 250};
    /// How long the coin label takes to count; each payout sets it.
    static inline float g_fUpCoinTime = 1;

    void onBack() override {}

    // Setting up and playing (UILottery.cpp)

    void initTopBar();
    void upCoin(float elapsed) { m_cCoins.advance(elapsed); }
    void upLife();
    void turnCard(LotteryPorkSprite* card);

    // The deal (UILotteryDeal.cpp)

    void initLotteryRewardInfos();
    void shuffleRewards();
    void initLotteryRewardPoint();
    void upLotterCardSprite();
    void initLotterySpriteValue(const LotteryPorkSprite* firstCard);

    // The end (UILotteryPayout.cpp)

    void handleLotterComplete();
    void playRewardAnimation(float wait);
    void payPrize(LotteryPorkSprite* card, float wait);
    void payCoinBonus(float wait);
    void countUpCoins();
    void saveAndClose();

    engine::Widget* m_pTopPanel = nullptr;
    CurrencyCounter m_cCoins;
    int m_nCardCount = 16;
    int m_nMaxLife = 3;
    int m_nLife = m_nMaxLife;
    /// In dealing order.
    std::deque<LotteryPorkSprite*> m_deqCards;
    std::deque<LotteryRewardInfo> m_deqRewards;
    /// The middle row, the row above and the row below.
    std::array<Row, 3> m_arrayRows;
    /// In the order they were turned.
    std::vector<LotteryPorkSprite*> m_arrayPrizeCards;
    LotteryPorkSprite* m_pTouchCard = nullptr;
    bool m_bIsClose = true;
    bool m_bIsRewardsDealt = false;
};
