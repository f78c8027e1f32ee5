/*
 * Holds the odds and the payment of a spin. initPrizes fills one table, orderReel shuffles it and
 * copies it for each reel, and drawStops picks where the reels end. The winning rows are derived
 * from those copies, the stops and the bet, so the same result comes out for payment and for
 * display as long as none of them changes.
 */
#include "board/data/GamePlayData.h"
#include "core/math/MathTools.h"
#include "progress/player/UserData.h"
#include "screens/common/Goods.h"
#include "screens/rewards/slots/UISlotMachine.h"

using tarv::MathTools;
using AddType = UITools::AddType;

namespace {

constexpr float kSpinCoinShare = 0.2f;
constexpr int kThreeOfAKind = 3;

} // namespace

void UISlotMachine::initPrizes()
{
    const int entryCost = GamePlayData::getInstance()->getStartNeedCoin(UserData::getInstance()->getActiveStage());
    // The diamond prize is worth the base cost of a spin, so two diamonds give back exactly what
    // the spin cost at any bet, and three give back three times as much.
    m_arraySlotInfos = {
        {entryCost, AddType::Coins},  {CommonData::m_nUseSlotBaseCount, AddType::Diamonds},
        {1, AddType::Life},           {1, AddType::InsertRemoveCard},
        {1, AddType::InsertWildCard}, {1, AddType::InsertWildColorCard},
        {1, AddType::WildCard},       {1, AddType::VolcanicCard},
    };
    // Rounds down: an entry cost of 1004 gives 200 coins for each unit of the bet.
    m_nSpinCoin = static_cast<int>(static_cast<float>(entryCost) * kSpinCoinShare);
}

// Each reel starts from the order of the one before, so neighbours often share a run of prizes and win several rows.
void UISlotMachine::orderReel(std::size_t reel)
{
    const int count = static_cast<int>(m_arraySlotInfos.size());
    // Eight prizes get four swaps. Both indices may be equal, and such a swap changes nothing.
    for (int swaps = count / 2; swaps > 0; --swaps) {
        const auto first = static_cast<std::size_t>(MathTools::randIntNum(count - 1));
        const auto second = static_cast<std::size_t>(MathTools::randIntNum(count - 1));
        std::swap(m_arraySlotInfos[first], m_arraySlotInfos[second]);
    }
    m_arrayColumSlotInfos[reel] = m_arraySlotInfos;
}

void UISlotMachine::drawStops()
{
    for (unsigned& stop : m_arrayStopIndex)
        stop = static_cast<unsigned>(MathTools::randIntNum() % static_cast<int>(m_arraySlotInfos.size()));
}

const SlotInfo& UISlotMachine::getShownPrize(std::size_t reel, std::size_t row) const
{
    const Prizes& prizes = m_arrayColumSlotInfos[reel];
    // Wraps past the end of the reel: with eight prizes and a stop of 7, the rows from the bottom
    // up show items 7, 0 and 1.
    return prizes[(m_arrayStopIndex[reel] + row) % prizes.size()];
}

UISlotMachine::Prizes UISlotMachine::getWinningRows() const
{
    Prizes rows;
    for (std::size_t row = 0; row < kRows; ++row) {
        const SlotInfo& prize = getShownPrize(0, row);
        if (getShownPrize(1, row).kind != prize.kind)
            continue;
        // The third reel only raises the win. At bet 2, two equal prizes pay 2 times the value and
        // three pay 6 times; a match of just the second and third reels pays nothing.
        const int factor = getShownPrize(2, row).kind == prize.kind ? kThreeOfAKind : 1;
        rows.push_back({prize.value, prize.kind, m_nBet * factor, static_cast<int>(row)});
    }
    return rows;
}

void UISlotMachine::handReward() const
{
    UserData& player = *UserData::getInstance();
    player.addCurrentCoin(getSpinCoins());
    for (const SlotInfo& row : getWinningRows())
        creditGoods(row.kind, row.amount());
    // One save covers the spin's cost, which handleBeginPlay takes beforehand, together with
    // everything won.
    player.savaData();
}
