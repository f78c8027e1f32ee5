#pragma once

#include "cards/kinds/CardKind.h"
#include "cards/lottery/LotteryCardSprite.h"

enum class LotteryRewardType
{
    Empty = 0,
    Life = 1,
    Coins = 2,
    WildCard = 3,
};

/// A card of the card-flip lottery, which hides a prize or a firecracker.
class LotteryPorkSprite : public CardKind<LotteryPorkSprite, LotteryCardSprite>
{
public:
    static LotteryPorkSprite* create() { return engine::makeInitialized<LotteryPorkSprite>(); }
    bool init() override;

    /// Stores the prize and draws it on the face. Meant to be called once.
    void initLotterySprite(LotteryRewardType type, int count);
    LotteryRewardType getLotteryRewardType() const { return m_eRewardType; }
    int getLotteryRewardCount() const { return m_nRewardCount; }

private:
    LotteryRewardType m_eRewardType = LotteryRewardType::Empty;
    int m_nRewardCount = 0;
};
