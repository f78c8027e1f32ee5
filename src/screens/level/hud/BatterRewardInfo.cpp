/*
 * Decides which rewards the combo meter offers, how many cards each one takes and whether its
 * cards double it. The list starts from the level's tokens or a usual list, and grows by chance
 * when an index past its end is asked for. One flag, set by the tokens, shapes the chances of
 * number tokens and later draws. That is why read has to come before at: otherwise the level's own
 * rewards would land behind drawn ones.
 */
#include "screens/level/hud/BatterRewardInfo.h"

#include "core/math/MathTools.h"
#include "core/text/StringTools.h"

#include <array>

using tarv::MathTools;
using tarv::StringTools;

namespace {

constexpr std::array kUsualLists{"A4,B5", "B5,A4", "B5,B5,A4"};

bool countsAsRed(const PokerAboutInfos& value)
{
    return value.m_eWildType == WildPorkType::Red || isRed(value.m_eColor);
}

bool countsAsBlack(const PokerAboutInfos& value)
{
    return value.m_eWildType == WildPorkType::Black || isBlack(value.m_eColor);
}

} // namespace

int BatterRewardInfo::getBatterCount() const
{
    switch (m_eBatterRewardType) {
    case BatterRewardType::Coins:
        return 4;
    case BatterRewardType::ExtraCard:
        return 5;
    default:
        return kMostCards;
    }
}

int BatterRewardInfo::getRewardRate() const
{
    bool hasRed = false;
    bool hasBlack = false;
    for (const PokerAboutInfos& value : m_dequePokerAboutInfos) {
        if (countsAsRed(value)) {
            // A value of both colours is red among red ones, and spoils the reward that it opens.
            hasBlack |= !hasRed && countsAsBlack(value);
            hasRed = true;
        } else {
            hasBlack |= countsAsBlack(value);
        }
    }
    // Without cards the rate is 1. Cards of neither colour spoil nothing, so on their own they
    // still give 2.
    return m_dequePokerAboutInfos.empty() || (hasRed && hasBlack) ? 1 : 2;
}

void BatterRewards::read(std::string tokens)
{
    if (tokens.empty()) {
        m_bIsHaveCoinReward = true;
        tokens = kUsualLists[MathTools::randIntNum(0, kUsualLists.size() - 1)];
    }
    for (const std::string& token : StringTools::split(tokens, ",")) {
        const BatterRewardType type = typeOf(token);
        // The flag counts from the next token on: in "A4,7" the 7 can only become a card, while in
        // "7,A4" it may still become coins.
        m_bIsHaveCoinReward |= type == BatterRewardType::Coins;
        append(type);
    }
}

BatterRewardInfo& BatterRewards::at(int index)
{
    // A negative index draws nothing and makes deque::at throw.
    while (index >= std::ssize(m_dequeBatterRewards))
        append(drawLaterType());
    return m_dequeBatterRewards.at(index);
}

BatterRewardType BatterRewards::typeOf(const std::string& token) const
{
    // The lower bound leans on Coins being 0 in the enum: starting at 1 leaves it out.
    if (token.empty() || StringTools::isCanToNum(token))
        return static_cast<BatterRewardType>(MathTools::randIntNum(m_bIsHaveCoinReward ? 1 : 0, 2));
    if (token.front() == 'A')
        return BatterRewardType::Coins;
    return token.front() == 'B' ? BatterRewardType::ExtraCard : BatterRewardType::WildColorCard;
}

BatterRewardType BatterRewards::drawLaterType() const
{
    const float percent = MathTools::randFloatNum(0, 100);
    // Without coins from the tokens, a draw of 90 is a wild colour card, 65 an extra card and 40
    // coins; with them, 65 and 40 are both extra cards. Coins drawn here do not set the flag, so
    // the odds stay the same.
    if (percent > (m_bIsHaveCoinReward ? 70.0f : 80.0f))
        return BatterRewardType::WildColorCard;
    return m_bIsHaveCoinReward || percent > 50 ? BatterRewardType::ExtraCard : BatterRewardType::Coins;
}

void BatterRewards::append(BatterRewardType type)
{
    // The id is the place in the list counted from 1. Adding at the end of a deque keeps
    // references to earlier rewards valid, which at promises.
    m_dequeBatterRewards.emplace_back(static_cast<int>(m_dequeBatterRewards.size()) + 1).setBatterRewardType(type);
}
