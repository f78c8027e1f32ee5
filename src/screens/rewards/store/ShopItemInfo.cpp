/*
 * Lists what the store sells and credits a purchased good to the player. The coin amounts are
 * scaled when the list is built, and the bonus is added only in paidCoins, so a good carries the
 * plain amount until it is paid out.
 */
#include "screens/rewards/store/ShopItemInfo.h"

#include "engine/base/Notifications.h"
#include "platform/analytics/Handler_Analytics.h"
#include "progress/player/UserData.h"
#include "screens/rewards/RewardAmounts.h"

namespace {

/// Large, so that a save with a purchase in it wins over any copy without.
constexpr int kVersionStep = 200;

} // namespace

std::vector<ShopItemInfo> ShopItemInfo::initGoodInfo()
{
    // The order has to match the row constants in the header: the bundle at 0, coins from 1, wild
    // cards from 5 and volcanic cards from 9. The ids do not follow the rows; row 9 holds good 6.
    // Amounts left out stay 0.
    return {
        {.coins = scaledCoins(90'000, 30),
         .lives = 10,
         .wildCards = 5,
         .volcanicCards = 4,
         .listPrice = 19.99f,
         .goodId = 1},
        {.coins = scaledCoins(15'000, 5), .listPrice = 1.99f, .goodId = 2},
        {.coins = scaledCoins(40'000, 14), .listPrice = 4.99f, .goodId = 3},
        {.coins = scaledCoins(90'000, 30), .listPrice = 9.99f, .goodId = 4},
        {.coins = scaledCoins(200'000, 70), .listPrice = 19.99f, .goodId = 5},
        {.wildCards = 2, .listPrice = 1.99f, .goodId = 10},
        {.wildCards = 6, .listPrice = 4.99f, .goodId = 11},
        {.wildCards = 13, .listPrice = 9.99f, .goodId = 12},
        {.wildCards = 28, .listPrice = 19.99f, .goodId = 13},
        {.volcanicCards = 2, .listPrice = 3.99f, .goodId = 6},
        {.volcanicCards = 6, .listPrice = 9.99f, .goodId = 7},
        {.volcanicCards = 13, .listPrice = 19.99f, .goodId = 8},
        {.volcanicCards = 21, .listPrice = 29.99f, .goodId = 9},
    };
}

int ShopItemInfo::paidCoins() const
{
    return withBonus(coins, CommonData::m_fPlusRateBuyCoin);
}

void ShopItemInfo::credit() const
{
    UserData* player = UserData::getInstance();
    player->setPayUserType();
    Handler_Analytics::payRealMoney(listPrice, paidCoins());
    player->addCurrentCoin(paidCoins());
    player->addLifeCount(lives);
    player->addVolcanicCount(volcanicCards);
    player->addWildCount(wildCards);
    player->savaData(kVersionStep);
    // Posted last, when the new balance is in place for the screens that read it on this message.
    engine::notifications().post(CommonData::m_sMessageUpCoin);
}
