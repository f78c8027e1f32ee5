/*
 * Drives the dialog shown before a level, in its usual and its balance form, and checks what a
 * start costs and what ends up in the save. Tests set lives, coins and boosters on the shared
 * player, open the dialog for a level and press its buttons by name. Results are read from labels,
 * from the level's flags, from the recorded javaCalls and, after reloadPlayer, from the stored
 * player. Several tests set the coins to the exact price or one below it, so that a wrong price
 * shows as a wrong balance or dialog.
 */
#include "screens/level/LevelScreenTest.h"
#include "screens/level/UIGameLibraReady.h"
#include "screens/level/UIGameReady.h"

using testing::Contains;
using testing::ContainsRegex;

namespace {

/// The player has reached level 31, which costs 2000. Level 30 costs 1500.
class Ready : public LevelScreenTest
{
protected:
    void SetUp() override
    {
        LevelScreenTest::SetUp();
        advanceTo(player(), 31);
    }

    void openFor(int number) { open(UIGameReady::create(number, false)); }

    void click(const std::string& button)
    {
        // The pause lets the press take effect before the next one. Tests that must act or look
        // right after a press use press itself.
        press(button);
        wait(0.3f);
    }

    // Adds the difference to the balance, so the result is exact whatever was there: from 5000,
    // setCoins(1499) adds -3501.
    static void setCoins(int coins) { player().addCurrentCoin(coins - static_cast<int>(player().getCurrentCoin())); }
    static auto reported(const std::string& tool, int value)
    {
        // The closing [.)] ends the number at a bracket or a decimal point, so 3000 does not also
        // match 30000.
        return Contains(ContainsRegex('"' + tool + "\", 1, " + std::to_string(value) + "[.)]"));
    }
};

// One way of paying for a double bet on level 30: with coins alone, with one life and coins, or
// with lives alone.
struct StartCase
{
    const char* name;
    int lives;
    const char* panel;
    const char* price;
    int livesLeft;
    int coinsTaken;
    int boosterValue;
};

class Start : public Ready, public testing::WithParamInterface<StartCase>
{};

TEST_P(Start, ADoubleBetTakesWhatItShowsOnceAndSaves)
{
    const StartCase& start = GetParam();
    const TaskInfo& task = giveTask(TaskConfigInfo::TaskType::SpendCoins, now());
    player().addLifeCount(start.lives);
    // The player gets exactly the coins the start should take, so the balance must end at 0.
    setCoins(start.coinsTaken);
    openFor(30);
    click("Button_Mid");
    click("Button_Multiple");
    EXPECT_EQ(text("Button_Multiple/Count"), "x2");
    EXPECT_EQ(text("Label_ShowMultipe"), "Double rewards!");
    ASSERT_TRUE(isShown(start.panel));
    // A start without coins shows its cost under a different label, here the 3 lives the player
    // holds.
    EXPECT_EQ(text(start.panel + std::string(start.coinsTaken ? "/Label_Price" : "/Label_Free")), start.price);

    press("Button_Retry");
    // The back key follows the press at once, while the start is already paid for but the level
    // has not opened yet.
    back();
    EXPECT_TRUE(isReady()) << "A paid start cannot be called off";
    EXPECT_THAT(javaCalls, reported("Tool_3_Color", start.boosterValue));
    EXPECT_THAT(javaCalls, start.lives ? reported("Start_Level_free", 0) : reported("Start_level", 3000));
    // The task counts coins only when no life is used: the case with one life takes 2,000 coins
    // and still expects 0.
    EXPECT_EQ(task.getNowCompleteCount(), start.lives ? 0 : 3000);
    // From here on the values are the stored ones, so the start must have saved by itself.
    reloadPlayer();
    EXPECT_EQ(player().getLifeCount(), start.livesLeft);
    EXPECT_EQ(player().getCurrentCoin(), 0);
    // Only the booster that was chosen is used up; the wild cards keep their 3.
    EXPECT_EQ(player().getInsterWildColorCardCount(), 1);
    EXPECT_EQ(player().getInsterWildCardCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ready, Start,
                         testing::Values(StartCase{"Coins", 0, "Panel_Info_NoLife", "3,000", 0, 3000, 4000},
                                         StartCase{"Both", 1, "Panel_Info_UseLifeAndCoin", "2,000", 0, 2000, 3000},
                                         StartCase{"Lives", 3, "Panel_Info_HaveLife", "3", 1, 0, 4000}),
                         [](const auto& start) { return start.param.name; });

TEST_F(Ready, OneCoinTooFewOpensTheStoreAndTakesNothing)
{
    // Expects the store to open over the dialog, the back key to uncover that same dialog, and the
    // balance to be untouched by the detour.
    const auto expectStoreOver = [this](const std::string& dialog) {
        const long long coins = player().getCurrentCoin();
        press("Button_Retry");
        until("UIShop");
        back();
        until(dialog);
        wait(0.3f);
        EXPECT_EQ(player().getCurrentCoin(), coins);
    };
    player().addInsterRemoveCardCount(-3);
    // One coin below the 1,500 that level 30 costs.
    setCoins(1499);
    openFor(30);
    click("Button_Left");
    expectStoreOver("UIGameReady");
    EXPECT_EQ(player().getInsterWildCardCount(), 3);

    // One coin below the 12,000 that a booster pack costs. With no remove cards left, the button
    // opens the purchase dialog instead of choosing the booster.
    setCoins(11999);
    press("Button_Right");
    until("UIBuyProps");
    expectStoreOver("UIBuyProps");
    EXPECT_EQ(player().getInsterRemoveCardCount(), 0);
    EXPECT_THAT(javaCalls, Contains(testing::HasSubstr("E_LackOfCoins")).Times(2));
}

TEST_F(Ready, TheBetGoesRoundAndHoldsOnLevelsThatDoNotOfferIt)
{
    openFor(30);
    // The bet starts at x1, so the fourth press shows that x3 wraps round to x1 and on to x2. It
    // is left at x2 for the second half.
    for (const char* bet : {"x2", "x3", "x1", "x2"}) {
        click("Button_Multiple");
        EXPECT_EQ(text("Count"), bet);
    }
    wait(2);
    EXPECT_TRUE(isShown("Label_Level") && !isShown("Label_ShowMultipe"));
    click("Button_Close");

    openFor(24);
    EXPECT_FALSE(isShown("Button_Multiple"));
    // The button is hidden on level 24, yet the price is still that of a double bet.
    EXPECT_EQ(text("Label_Price"), "3,000");
}

TEST_F(Ready, TheBetsIntroductionHoldsAllInput)
{
    player().setIsPlayMultipeButtonAnimation(true);
    openFor(25);
    // Both inputs fall into the introduction and must be lost: the dialog stays, no coins go, and
    // the bet is still at its start when the later press makes it 2.
    click("Button_Retry");
    back();
    wait(3);
    EXPECT_EQ(frontName(), "UIGameReady");
    EXPECT_EQ(player().getCurrentCoin(), 5000);
    EXPECT_FALSE(player().getIsPlayMultipeButtonAnimation());
    click("Button_Multiple");
    EXPECT_EQ(level().getBaseMultiple(), 2);
}

TEST_F(Ready, TheBackKeyKeepsTheChosenBoostersAndCloseForgetsThem)
{
    openFor(30);
    click("Button_Left");
    // The second press takes the choice back, so only the left booster is still chosen when the
    // back key closes the dialog.
    click("Button_Right");
    click("Button_Right");
    back();
    wait(1);
    openFor(30);
    EXPECT_FALSE(isShown("Button_Left/Label_Count"));
    EXPECT_EQ(text("Button_Right/Label_Count"), "3");
    EXPECT_FALSE(level().getIsAddRemoveCardInInit());
    click("Button_Close");
    EXPECT_FALSE(level().getIsAddWildCardInInit());
}

TEST_F(Ready, ABoosterTooScarceForTheNextBetIsSoldAtThePriceOfTheNewestLevel)
{
    // One remove card is left: enough for a single bet, too few for the double one.
    player().addInsterRemoveCardCount(-2);
    setCoins(12000);
    openFor(30);
    click("Button_Right");
    press("Button_Multiple");
    until("UIBuyProps");
    EXPECT_EQ(text("Label_Title") + " " + text("Label_Price"), "Magnet 12.0K");
    // The bet rises only once the boosters cover it, so it stays at 1 while the purchase is open.
    EXPECT_EQ(level().getBaseMultiple(), 1);

    press("Button_Retry");
    until("UIGameReady");
    EXPECT_EQ(text("Label_Level"), "30");
    EXPECT_TRUE(level().getIsAddRemoveCardInInit());
    reloadPlayer();
    EXPECT_EQ(player().getCurrentCoin(), 0);
    // The pack adds 3 to the one left, and none is used before the start.
    EXPECT_EQ(player().getInsterRemoveCardCount(), 4);
}

TEST_F(Ready, TheBalanceDialogHasItsOwnStarsAndPriceAndIsReturnedTo)
{
    player().setIsFirstInsterCard(true);
    // The two star counts differ, so the single star shown proves that the dialog reads its own
    // count and not that of the usual level.
    player().setHeightStarCount(7, 3);
    player().setHeightLibraStarCount(7, 1);
    player().addInsterWildCardCount(-3);
    open(UIGameLibraReady::create(7, true));
    EXPECT_TRUE(isShown("Image_Star_1") && !isShown("Image_Star_2"));
    EXPECT_EQ(text("Label_Price"), "1,500");
    EXPECT_EQ(text("Button_Left/Label_Count"), "+");

    press("Button_Left");
    until("UIBuyProps");
    // A press inside the purchase dialog leaves it open, while the tap near the screen's edge
    // closes it and chooses nothing.
    click("Label_Des");
    EXPECT_EQ(frontName(), "UIBuyProps");
    tap({20, 360});
    until("UIGameLibraReady");
    EXPECT_EQ(text("Label_Level"), "7");
    EXPECT_FALSE(level().getIsAddWildCardInInit());
    EXPECT_TRUE(player().getIsFirstInsterCard());
}

TEST_F(Ready, TheTutorialPointsAtOneButtonAtATimeAndItsStartIsFree)
{
    const auto arrowHeightOver = [this](const std::string& button) {
        // The gap between the arrow's lower edge and the button's upper edge. The checks accept -1
        // to 41.
        return locate("Image_Arrow").worldBoundingBox().bottom() - locate(button).worldBoundingBox().top();
    };
    player().setIsFirstInsterCard(true);
    openFor(4);
    click("Button_Close");
    // Level 4 must leave the tutorial pending, or the part on level 5 would test nothing.
    ASSERT_TRUE(player().getIsFirstInsterCard());

    openFor(5);
    // The tutorial waits for the left button, so these presses and the back key do nothing. The
    // middle booster is therefore still not chosen at the end.
    for (const char* button : {"Button_Mid", "Button_Retry", "Button_Close"})
        click(button);
    back();
    EXPECT_NEAR(arrowHeightOver("Button_Left"), 20, 21);
    click("Button_Left");
    EXPECT_NEAR(arrowHeightOver("Button_Retry"), 20, 21);
    click("Button_Retry");
    EXPECT_TRUE(level().getIsAddWildCardInInit());
    EXPECT_FALSE(level().getIsAddWildColorCardInInit());
    EXPECT_EQ(player().getCurrentCoin(), 5000);
    EXPECT_EQ(player().getInsterWildCardCount(), 3);
}

} // namespace
