/*
 * Checks the prices, combo coins and win rewards of a level, and which file a balance stage loads.
 * The tests share the one GamePlayData instance and set it up anew through start(), so figures
 * must be read before the next start.
 */
#include "board/data/GamePlayData.h"

#include "progress/player/UserData.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

GamePlayData& start(int level, GAME_MODE mode = GAME_MODE::Normal)
{
    GamePlayData::getInstance()->init(mode, level);
    return *GamePlayData::getInstance();
}

std::vector<int> comboCoins(const GamePlayData& data)
{
    std::vector<int> coins;
    for (int length = 1; length <= 7; ++length)
        coins.push_back(data.getStepCoin(length));
    return coins;
}

TEST(GamePlayData, PricesAndRewardsFollowTheEntryCost)
{
    // Six of the seven figures are fixed shares of the entry cost. For 500 they are the cost
    // itself, a quarter (125), double (1000), a tenth (50), a hundredth (5) and, at the end, seven
    // tenths (350).
    const std::pair<int, std::array<int, 7>> cases[] = {
        {5, {500, 125, 1000, 50, 5, 1, 350}},       {6, {1000, 250, 2000, 100, 10, 2, 700}},
        {16, {1500, 375, 3000, 150, 15, 4, 1050}},  {70, {2500, 625, 5000, 250, 25, 5, 1750}},
        {200, {3000, 750, 6000, 300, 30, 7, 2100}}, {701, {4500, 1125, 9000, 450, 45, 9, 3150}},
    };
    for (const auto& [level, expected] : cases) {
        const auto& data = start(level);
        EXPECT_EQ((std::array{data.getStartNeedCoin(), data.getBuyReverseCoins(), data.getBuyGiveCardCoins(),
                              data.getBonusCoin(), data.getCoinGeneralCardWithWin(),
                              data.getAddCoinGeneralCardWithWin(), data.getRewardCoinWithComplete()}),
                  expected);
    }
}

TEST(GamePlayData, ComboCoinsRiseSteeplyForFiveCardsAndScaleWithTheBet)
{
    EXPECT_THAT(comboCoins(start(200)), ElementsAre(14, 20, 25, 29, 32, 33, 34));
    EXPECT_THAT(comboCoins(start(701)), ElementsAre(18, 25, 30, 33, 34, 36, 38));
    auto& data = start(1);
    EXPECT_THAT(comboCoins(data), ElementsAre(2, 3, 4, 5, 6, 6, 6));
    data.setBaseMultiple(2);
    EXPECT_THAT(comboCoins(data), ElementsAre(4, 6, 8, 10, 12, 12, 12));
    EXPECT_EQ(data.getBuyReverseCoins(), 250);
}

TEST(GamePlayData, AWinPaysForNewStarsAndANewLevelOnlyOnce)
{
    auto& player = *UserData::getInstance();
    const auto win = [&](int stars) {
        const long long before = player.getCurrentCoin();
        auto& data = start(1);
        data.setCurrentStarCount(stars);
        data.savaToUserData(true);
        return player.getCurrentCoin() - before;
    };
    start(1).savaToUserData(false);
    EXPECT_EQ(player.getActiveStage(), 1);

    // Each win pays 350. The first adds 125 for the new level, three new stars later add 250, and
    // two stars add nothing because three were already reached.
    EXPECT_EQ(win(0), 350 + 125);
    EXPECT_EQ(player.getActiveStage(), 2);
    const long long diamonds = player.getCurrentDiamond();
    EXPECT_GE(diamonds, 1);

    player.setIsActiveNewStage(false);
    EXPECT_EQ(win(3), 350 + 250);
    EXPECT_EQ(win(2), 350);
    EXPECT_EQ(player.getCurrentDiamond(), diamonds);
}

TEST(GamePlayData, BalanceStagesPlayLaterLevelsUpToTheLast)
{
    // The stage number is moved on by 20, so 1 plays level 21, while 3440 would give 3460 and is
    // held at 3450.
    EXPECT_EQ(start(1, GAME_MODE::Libra).getSelectLevelName(), "level021.tmx");
    EXPECT_EQ(start(3440, GAME_MODE::Libra).getSelectLevelName(), "level3450.tmx");
}

} // namespace
