#pragma once

#include "drive/Driver.h"
#include "framework/sound/Sound.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

class UserData;
namespace tarv {
class UIDialog;
}

/// The real game with its real content, on a data folder of its own. The test is the `drive::Driver`: `press`,
/// `until`, `wait`, `back`, `text`, `state` and the rest are at hand, and end the test when they fail. So does any
/// file, frame, widget, text key or sound that the game asks for in vain.
///
///     TEST_F(ShopTest, KeepsWhatWasBought)
///     {
///         givenPlayer([](UserData& player) { advanceTo(player, 30); });
///         inEarlierRun([&] {
///             startWithDialog([] { return UIShop::create(); });
///             run("answer purchase yes");
///             press("Panel_Item_1/Button_Buy");
///         });
///         start();
///         until("UISelectLevel");
///         EXPECT_EQ(text("Label_Coin"), "25,000");
///     }
class GameTest : public testing::Test, protected drive::Driver
{
protected:
    GameTest();
    void TearDown() override;

    // Before the start

    /// Plays a whole run of the game in another process, on the same data folder. The clock goes on from its end.
    void inEarlierRun(const std::function<void()>& scenario);
    /// Changes the saved game.
    void givenPlayer(const std::function<void(UserData&)>& change);
    /// Has won all levels below `stage`, and seen every tutorial.
    static void advanceTo(UserData& player, int stage);
    /// At `stage`, with so many coins and the day's bonus taken.
    void givenPlayerAt(int stage, int coins);

    // Starting, once in a test

    /// As a player starts it.
    void start();
    /// On the map with the player at `stage`, with so many coins and the day's bonus taken.
    void startOnMapAt(int stage, int coins);
    /// Loads what the loading screen does (texts, the common sheet, tasks and the save), and shows an empty screen.
    void startEmpty();
    /// The same, and then opens a screen, or a dialog over the empty one, and waits until it takes input.
    void startWith(const GameApplication::ScreenFactory& screen);
    void startWithDialog(const std::function<tarv::UIDialog*()>& dialog);

    // While it runs

    /// Opens a dialog as the game does and waits until it takes input.
    void open(tarv::UIDialog* dialog);
    /// A line of the scripted player; returns the fields of its answer.
    Json::Value run(const std::string& line);
    template <typename Screen>
    Screen& frontAs() const
    {
        auto* screen = dynamic_cast<Screen*>(front());
        return screen ? *screen : throw drive::Failure(frontName() + " is in front");
    }
    static UserData& player();
    /// What was played since the last call.
    std::vector<Sound> takeSounds();
    /// Writes "<name>.png" into the folder that TABLEWREN_SHOTS names, if it is set.
    void keepShot(const std::string& name) const;

    /// Size, seed, time, language and offline may be changed before the start.
    drive::Options options;
    /// Every call to the Java layer, analytics included, as `JavaCall::describe` puts it.
    std::vector<std::string> javaCalls;

private:
    void startRecording();
    [[noreturn]] void playAndExit(const std::function<void()>& scenario);

    TemporaryDirectory m_folder;
    std::vector<std::string> m_playedFiles;
};
