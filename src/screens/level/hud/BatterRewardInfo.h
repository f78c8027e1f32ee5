#pragma once

#include "cards/rules/PokerAboutInfos.h"

enum class BatterRewardType
{
    Coins = 0,
    WildColorCard = 1,
    ExtraCard = 2,
};

/// One reward of the combo meter, and the cards that have been collected for it.
class BatterRewardInfo
{
public:
    static constexpr int kMostCards = 6;

    explicit BatterRewardInfo(int id) : m_nID(id) {}

    int getID() const { return m_nID; }
    void setBatterRewardType(BatterRewardType type) { m_eBatterRewardType = type; }
    BatterRewardType getBatterRewardType() const { return m_eBatterRewardType; }
    /// How many cards in a row it takes.
    int getBatterCount() const;
    /// The first value of each card so far.
    CardValues& getPokerAboutInfos() { return m_dequePokerAboutInfos; }
    const CardValues& getPokerAboutInfos() const { return m_dequePokerAboutInfos; }
    /// 2 when no two of its cards differ in colour, else 1.
    int getRewardRate() const;

private:
    int m_nID;
    BatterRewardType m_eBatterRewardType = BatterRewardType::Coins;
    CardValues m_dequePokerAboutInfos;
};

/// A level's combo rewards, in order and without end.
class BatterRewards
{
public:
    /// "A" is coins, "B" an extra card, any other letter a wild colour card, and a number leaves it to chance.
    /// Without tokens it takes one of the usual lists.
    void read(std::string tokens);
    /// Draws further rewards as they are asked for. References stay valid.
    BatterRewardInfo& at(int index);

private:
    BatterRewardType typeOf(const std::string& token) const;
    BatterRewardType drawLaterType() const;
    void append(BatterRewardType type);

    std::deque<BatterRewardInfo> m_dequeBatterRewards;
    /// Once the tokens have given coins, chance gives only cards.
    bool m_bIsHaveCoinReward = false;
};
