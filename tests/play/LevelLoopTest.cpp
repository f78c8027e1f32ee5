/*
 * Plays whole rounds through the game's own screens, from the map to the ready screen, the board,
 * the result and back. The fixture's helpers are steps of that path and have to be called in its
 * order: startAt, choose and play, then win or askToQuit. Most of them end by waiting for the
 * screen they lead to, so the next step can act at once. The tests then compare coins, active
 * stage, cards and recorded Java calls with what the round should have left behind.
 */
#include "engine/scene/Node.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The whole game, from the map into a level and back by each way out.
class LevelLoop : public GameTest
{
protected:
    // The purse at the start of each test, so that what a round costs can be read as a difference
    // from it.
    static constexpr int kCoins = 100'000;

    void startAt(int stage)
    {
        options.seed = 1;
        startOnMapAt(stage, kCoins);
    }

    void choose(int level)
    {
        run("level " + std::to_string(level));
        until("UIGameReady");
    }

    // The same button starts a first try and a repeated one, so this follows choose as well as
    // expectReadyFor.
    void play()
    {
        press("Button_Retry");
        until("GameQuillacre");
    }

    // A button may already be shown while its actions still run, so this waits until it is also at
    // rest.
    void pressWhenShown(const std::string& button)
    {
        waitFor([&] { return locate(button).isShown() && locate(button).actionCount() == 0; }, button);
        press(button);
    }

    // ASSERT_EQ can only return from a void function, so the helper hands nothing back to the
    // test.
    void win()
    {
        ASSERT_EQ(run("autoplay buy")["result"], "won");
        until("UIGameWin");
    }

    void askToQuit()
    {
        press("Button_Seting");
        until("UIGameSetting2");
        press("Button_Quit");
        until("UIGamePause");
    }

    void expectReadyFor(int level)
    {
        until("UIGameReady");
        EXPECT_EQ(text("Label_Level"), std::to_string(level));
    }

    // The second look, six seconds later, shows that no other screen has opened over the map in
    // the meantime.
    void expectBareMap()
    {
        until("UISelectLevel");
        wait(6);
        EXPECT_EQ(frontName(), "UISelectLevel");
    }
};

TEST_F(LevelLoop, AWinLeadsToTheNextLevelTheSameOneOrJustTheMap)
{
    startAt(2);
    choose(2);
    play();
    win();
    pressWhenShown("Button_Next");
    expectReadyFor(3);

    play();
    win();
    pressWhenShown("Button_Replay");
    expectReadyFor(3);
    // The first win of level 3 has left its star, which the ready screen shows before the second
    // try.
    EXPECT_TRUE(locate("Image_Star_1").isShown());

    play();
    win();
    back();
    expectBareMap();
    // Levels 2 and 3 have been won, so stage 4 is due. The second win of level 3 does not move it
    // on to 5.
    EXPECT_EQ(player().getActiveStage(), 4);
}

TEST_F(LevelLoop, ALostLevelIsTriedAgainForANewStake)
{
    startAt(3);
    choose(3);
    play();
    // Uses up the stock without playing a card. Each draw has to bring the board back to the front
    // before the next.
    while (state()["stock"].asInt() > 0) {
        run("stock");
        until("GameQuillacre");
    }
    pressWhenShown("Button_GameEnd");
    until("UIGameEnd");
    pressWhenShown("Button_Replay");
    expectReadyFor(3);
    play();
    // Two tries have been started by now, so 100,000 - 2 * 500 = 99,000 coins are left.
    EXPECT_EQ(player().getCurrentCoin(), kCoins - 2 * 500);
    EXPECT_EQ(player().getActiveStage(), 3);
}

TEST_F(LevelLoop, QuittingAsksFirstAndRecordsNoLoss)
{
    startAt(3);
    choose(3);
    play();
    // Kept to show that neither way of declining, the No button or the back key, changes the
    // board.
    const Json::Value cards = state()["cards"];
    askToQuit();
    press("Button_No");
    until("GameQuillacre");
    wait(0.5f);
    askToQuit();
    back();
    until("GameQuillacre");
    wait(0.5f);
    EXPECT_EQ(state()["cards"], cards);

    askToQuit();
    press("Button_Yes");
    expectBareMap();
    // Quitting does not give back the 500 coins of the round.
    EXPECT_EQ(player().getCurrentCoin(), kCoins - 500);
    EXPECT_THAT(javaCalls, Not(Contains(HasSubstr("failLevel"))));
}

TEST_F(LevelLoop, ABoosterAndTheBetReachTheBoardAndItsRewards)
{
    startAt(26);
    choose(26);
    press("Button_Left");
    wait(0.3f);
    press("Button_Multiple");
    wait(0.3f);
    play();
    int wildCards = 0;
    const Json::Value board = state();
    for (const Json::Value& card : board["cards"])
        wildCards += card["type"] == 10;
    EXPECT_GE(wildCards, 2);
    // The round with its booster and bet costs 3000 coins in all, which leaves 97,000.
    EXPECT_EQ(player().getCurrentCoin(), kCoins - 3000);
    EXPECT_EQ(player().getInsterWildCardCount(), 1);

    win();
    wait(2);
    EXPECT_EQ(text("Panel_GetCompletion/Label_Count"), "2100");
}

} // namespace
