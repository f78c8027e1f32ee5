/*
 * Plays through the debug screens: the level browser, the debug keys on the board and the ads test
 * page. Each test starts the game with the debug content and a player at level 3450, then acts
 * through presses, keys and commands. As screens change over time, until has to confirm the new
 * one before the next action.
 */
#include "board/data/GamePlayData.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

#include <json/value.h>

using engine::Node;
using namespace testing;

namespace {

class DebugBuildTest : public GameTest
{
protected:
    // Content and player must be in place before start, which brings the game up in the browser.
    void SetUp() override
    {
        options.content = TABLEWREN_DEBUG_CONTENT_DIR;
        givenPlayer([](UserData& player) { advanceTo(player, 3450); });
        start();
        until("HelloWorld");
    }

    // Rows share the label's name, so each label is looked up through the name of its row.
    std::vector<std::string> listedLevels() const
    {
        std::vector<std::string> names;
        for (const Node* row : locate("ListView").children())
            names.push_back(text(row->name() + "/Label_Level"));
        return names;
    }

    // The first press on a row selects it, the second one starts the level.
    void playLevel(const std::string& name)
    {
        press(name);
        press(name);
        until("GameQuillacre");
    }
};

} // namespace

TEST_F(DebugBuildTest, TheBrowserPlaysALevelFromTheArchiveAndShowsItsResult)
{
    EXPECT_THAT(listedLevels(), ElementsAre("level001", "level007"));
    press("level001");
    // Selecting another row moves the selection without starting a level, so the details shown
    // must be those of level007.
    press("level007");
    wait(1);
    EXPECT_EQ(text("Panel_Item_Tile_Score/Label_Level"), "level007");
    EXPECT_EQ(text("ListView_Score/Label_Score"), "0");

    // The row is already selected, so one press is enough to play.
    press("level007");
    until("GameQuillacre");
    EXPECT_EQ(GamePlayData::getInstance()->getSelectLevelName(), "level007.tmx");
    EXPECT_TRUE(locate("Label_Step").isShown());
    ASSERT_EQ(run("autoplay buy")["result"], "won");
    until("UIGameWin");
    for (const engine::Key effect : {engine::Key::F8, engine::Key::F9, engine::Key::F10})
        key(effect);
    // Gives the effects and the win screen time to finish before the button is pressed.
    wait(8);
    press("Button_Next");

    until("HelloWorld");
    key(engine::Key::F5);
    // F5 must leave the same list, with no row doubled or lost.
    EXPECT_THAT(listedLevels(), ElementsAre("level001", "level007"));
    press("level007");
    // The result was 0 before the game; stoi throws if the label holds no number.
    EXPECT_GT(std::stoi(text("ListView_Score/Label_Score")), 0);
    EXPECT_GT(std::stoi(text("ListView_Score/Label_Step")), 0);
    keepShot("level-browser");
}

TEST_F(DebugBuildTest, TheBoardTakesTheDebugKeysAndDescribesItsCards)
{
    playLevel("level007");
    const long long coins = player().getCurrentCoin();
    key(engine::Key::F7);
    EXPECT_EQ(player().getCurrentCoin(), coins + 10000);

    // With F5 any card fits, so every tap takes one off the board.
    key(engine::Key::F5);
    for (int turn = 0; turn < 5; ++turn) {
        // Read anew each turn, because taking a card changes which ones are exposed.
        const Json::Value cards = state()["cards"];
        const auto free = std::ranges::find_if(cards, [](const Json::Value& card) { return card["exposed"].asBool(); });
        const std::string id = (*free)["id"].asString();
        run("card " + id);
        until("GameQuillacre");
        EXPECT_EQ(state()["cards"].size(), cards.size() - 1);
        EXPECT_THAT(text("Label_CardInfo"), StartsWith("  ID:" + id + "\n"));
    }
    keepShot("debug-board");

    // Leaving the board leads back to the browser it was started from, both during play and from
    // the end screen below.
    back();
    until("HelloWorld");

    playLevel("level007");
    key(engine::Key::F3);
    until("UIGameEnd");
    back();
    until("HelloWorld");
}

TEST_F(DebugBuildTest, TheMapOpensTheAdsTestAndTheBrowser)
{
    press("Button");
    until("UISelectLevel");
    press("Button_BuildMap");
    until("UIAdsTest");

    // The video's answer comes after one second, so the label is read once before it at 0.1
    // seconds and once after.
    run("answer video yes 1");
    press("Reward_Vungle");
    wait(0.1f);
    EXPECT_EQ(text("Label_Message"), "Show Reward Vedio :Vungle");
    wait(2);
    EXPECT_EQ(text("Label_Message"), "Show Reward Vedio :Vungle--Succ");
    run("answer video no");
    press("Reward_Unity");
    wait(2);
    EXPECT_EQ(text("Label_Message"), "Show Reward Vedio :Unity--Faile");

    // The same button toggles the native ad, so the second press hides it.
    for (const std::string verb : {"Show", "Hide"}) {
        press("Native_Google_M");
        wait(0.1f);
        EXPECT_EQ(text("Label_Message"), verb + " Native :Google_M");
    }
    // Drags the page up by 500 to bring its lower part into the shot.
    drag({640, 600}, {640, 100});
    wait(1);
    keepShot("ads-test");

    press("Button_Close");
    until("UISelectLevel");
    press("Button_Facebook");
    until("HelloWorld");
}
