/*
 * Drives the game through its screens once for each pairing of window size and language and keeps
 * a picture at the stops on the way. A test first has startAt prepare the saved player and launch
 * the game, then moves on by pressing named buttons, running commands or opening a dialog
 * directly. The look helper waits for a screen by name and hands over to shoot, which lets it
 * settle, checks that a dialog fits the window and stores the picture. The helpers that close a
 * dialog also wait for the map, because the next press needs a known screen in front.
 */
#include "board/data/CommonData.h"
#include "engine/scene/View.h"
#include "framework/screen/UILayer.h"
#include "progress/player/UserData.h"
#include "screens/common/GameDialog.h"
#include "screens/level/UIBuyProps.h"
#include "screens/level/UIContact.h"
#include "screens/map/account/UILoginIn.h"
#include "screens/map/account/UILoginOut.h"
#include "screens/map/harvest/UIHarvestVedio.h"
#include "support/Devices.h"
#include "support/GameTest.h"

#include <json/value.h>

using namespace engine;

namespace {

// Three sizes times four languages give 12 devices, so the five tests below run 60 times in all.
std::vector<Device> allDevices()
{
    std::vector<Device> devices;
    // The first pair names its type because the list's element type is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}, {2400, 1080}})
        for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES"})
            devices.push_back({width, height, language});
    return devices;
}

} // namespace

/// Walks to every screen in each language at 4:3, 16:9 and 20:9, and leaves a picture of each in the folder that
/// TABLEWREN_SHOTS names.
class EveryScreenTest : public GameTest, public testing::WithParamInterface<Device>
{
protected:
    EveryScreenTest()
    {
        // The options have to be in place before start runs, and GoogleTest already provides the
        // parameter while the fixture is being constructed.
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = GetParam().language;
        options.seed = 1;
    }

    void startAt(int stage, bool online = false, const std::function<void(UserData&)>& more = {})
    {
        options.offline = !online;
        givenPlayer([&](UserData& player) {
            if (stage > 1)
                advanceTo(player, stage);
            // An empty std::function must not be called: it would throw std::bad_function_call.
            if (more)
                more(player);
            // Brings the balance to exactly 100,000 by adding the difference: a player with 5,000
            // gets 95,000 more. It runs after `more`, so a coin balance set there does not last.
            player.addCurrentCoin(100'000 - static_cast<int>(player.getCurrentCoin()));
            // An online player keeps the daily bonus open, and it then comes up before the map;
            // the offline tests expect the map straight away.
            if (!online)
                player.setLastClumRewardDay();
        });
        start();
    }

    void look(const std::string& screen, float settle = 1.5f)
    {
        until(screen);
        shoot(screen, settle);
    }

    void shoot(const std::string& name, float settle = 0)
    {
        wait(settle);
        // Maps and boards are larger than the screen; dialogs and sheets are not.
        if (!dynamic_cast<tarv::UILayer*>(front()))
            expectOnScreen(*front(), name);
        // The device's name goes in front, so that the same screen on another device gets a
        // picture of its own.
        keepShot(nameOf(GetParam()) + "-" + name);
    }

    void closeFront()
    {
        // Closes the dialog through its own method, so this also works where the close button has
        // another name.
        frontAs<GameDialog>().close();
        wait(0.5f);
    }

    void lookAndClose(const std::string& button, const std::string& screen)
    {
        press(button);
        look(screen);
        closeFront();
        until("UISelectLevel");
        wait(0.5f);
    }

    void openOnMap(tarv::UIDialog* dialog, const std::string& name, float settle = 1.5f)
    {
        open(dialog);
        shoot(name, settle);
        // Signing in and out closes its dialog by itself, and passes over the curtain.
        if (dynamic_cast<GameDialog*>(front()))
            closeFront();
        until("UISelectLevel");
        wait(0.5f);
    }
};

TEST_P(EveryScreenTest, FromTheLoadingScreenThroughTheFirstLevel)
{
    startAt(1);
    wait(0.4f);
    // Taken by time and without the check of shoot, since the loading screen passes by itself.
    keepShot(nameOf(GetParam()) + "-UILoading");
    until("UISelectLevel");
    shoot("UISelectLevel-first", 2);
    run("level 1");
    look("UIGameReady");
    press("Button_Retry");
    until("GameQuillacre");
    shoot("board-tutorial", 2);
    // A lost game must stop the test here, because the win dialog awaited next would not come.
    ASSERT_EQ(run("autoplay buy")["result"], "won");
    look("UIGameWin", 3);
}

TEST_P(EveryScreenTest, TheMapAndWhatItsButtonsOpen)
{
    // The stage has to be high enough for the map to show the buttons pressed below.
    startAt(260);
    look("UISelectLevel", 2);
    press("Button_Seting");
    look("UIGameSetting1");
    press("Button_SelectHead");
    look("UISelectHead");
    press("Button_Close");
    // The choice of heads lies over the settings, so two dialogs have to be closed before the map
    // is back.
    until("UIGameSetting1");
    closeFront();
    until("UISelectLevel");
    for (const auto& [button, screen] : {std::pair{"Button_BuyCoin", "UIShop"},
                                         {"Button_BuyDiamond", "UIBuyDiamond"},
                                         {"Button_Pets", "UIPets"},
                                         {"Button_Task", "UITask"},
                                         {"Button_Free", "UIFree"},
                                         {"Button_Reward", "UIHarvest"}})
        lookAndClose(button, screen);
    // The local account answers within a second.
    openOnMap(UILoginIn::create(), "UILoginIn", 0.5f);
    openOnMap(UILoginOut::create(), "UILoginOut", 0.5f);
    openOnMap(UIContact::create(), "UIContact");
    openOnMap(UIHarvestVedio::create(2050), "UIHarvestVedio");
    press("Button_MoreGame");
    look("HostAlert", 0.5f);
    press("Button_Yes");
    until("UISelectLevel");
    press("Button_Slot");
    look("UISlotMachine", 2);
}

TEST_P(EveryScreenTest, ALevelItsBoostersItsPauseAndItsLoss)
{
    startAt(40);
    until("UISelectLevel");
    open(UIBuyProps::create(PropType::WildCard, 40, false));
    shoot("UIBuyProps", 1.5f);
    closeFront();
    until("UISelectLevel");
    // At this level a gift comes first; the ready dialog follows once the gift is closed.
    run("level 40");
    look("UILottery");
    closeFront();
    look("UIGameReady");
    press("Button_Retry");
    until("GameQuillacre");
    shoot("board", 2);
    press("Button_Seting");
    look("UIGameSetting2");
    press("Button_Quit");
    look("UIGamePause");
    press("Button_No");
    until("GameQuillacre");
    // The state is read afresh on each pass, so the loop ends as soon as the last stock card is
    // drawn.
    while (state()["stock"].asInt() > 0) {
        run("stock");
        until("GameQuillacre");
    }
    shoot("board-stock-out", 1);
    press("Button_GameEnd");
    look("UIGameEnd", 2);
}

TEST_P(EveryScreenTest, TheRewardsAndTheHostsSheets)
{
    startAt(40, true);
    look("UIDailyBouns");
    press("Button_Claim");
    until("UISelectLevel");
    wait(5);
    press("Button_Free");
    until("UIFree");
    press("Button_Watch");
    look("HostVideo", 0.5f);
    until("UIFreeLottery", 20);
    shoot("UIFreeLottery", 1.5f);
    // A tap in the middle of the window turns a card or ends the lottery without naming a widget.
    tap(view().frameSize().center());
    until("UIFree");
    closeFront();
    until("UISelectLevel");
    wait(1);
    press("Button_BuyCoin");
    until("UIShop");
    press("Panel_Item1/Button_Buy");
    look("HostPurchase", 0.5f);
}

TEST_P(EveryScreenTest, TheBalanceMapItsGiftAndAStage)
{
    startAt(CommonData::m_nUnlockLibraLevel, false, [](UserData& player) {
        // One past the balance map's unlock level marks that unlock as already shown, so the map
        // does not stop to celebrate it.
        player.setShowOpenButtonLevel(CommonData::m_nUnlockLibraLevel + 1);
        player.setActiveLibraStage(4);
        player.setCurrentLibraStage(4);
        // The gift level moves by its own step, so it is advanced until it lies beyond stage 4.
        while (player.getLibraCanGetGiftLevel() <= 4)
            player.addLibraCanGetGiftLevel();
    });
    until("UISelectLevel");
    press("Button_Libra");
    look("UILevelLibra", 2);
    run("level 5");
    wait(0.7f);
    run("level 5");
    look("UILibraGiftReward");
    press("Button_Claim");
    until("UILevelLibra");
    wait(0.5f);
    // With the gift claimed, the same stage now leads on to its ready dialog.
    run("level 5");
    look("UIGameLibraReady");
    press("Button_Retry");
    until("GameQuillacre");
    shoot("board-balance", 2);
    const std::string result = run("autoplay buy")["result"].asString() == "won" ? "UIGameWin" : "UIGameEnd";
    until(result);
    // The prefix keeps this picture apart from those of the win and loss dialogs that other tests
    // take on the same device.
    shoot("balance-" + result, 3);
}

// GoogleTest needs names that are unique and made of letters, digits and underscores, so nameOf
// has to keep to that.
INSTANTIATE_TEST_SUITE_P(Devices, EveryScreenTest, testing::ValuesIn(allDevices()),
                         [](const auto& test) { return nameOf(test.param); });
