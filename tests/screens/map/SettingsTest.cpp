/*
 * Tests the settings on the map and in a level, the avatar chooser reached from them, and signing
 * in and out. Most tests open the settings as a player would, press a control and then check three
 * places: the dialog, the map behind it and, by starting the game once more, the save. The account
 * tests keep a guest's and an account's save apart by giving them different stages. Pictures are
 * compared by their sprite frame.
 */
#include "MapTest.h"
#include "board/GameQuillacre.h"
#include "drive/board/BoardHand.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/View.h"
#include "framework/sound/MusicManager.h"
#include "platform/account/CommonInfo.h"
#include "screens/map/account/AvatarPicture.h"
#include "screens/map/settings/UIGameSetting2.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class Settings : public MapTest
{
protected:
    void closeSettings()
    {
        // Closes with the back key, then waits until the map takes input again.
        back();
        until("UISelectLevel");
        wait(0.3f);
    }

    void openChooser()
    {
        press("Button_SelectHead");
        until("UISelectHead");
    }

    // The same button does both, depending on who is signed in. Either way the game returns to the
    // map through UINext.
    void signInOrOut()
    {
        openSettings();
        press("Button_Facebook");
        until("UINext");
        until("UISelectLevel");
    }

    const engine::SpriteFrame* frameOf(const std::string& image) const
    {
        // The casts are unchecked: the path must name a widget that is drawn by a sprite.
        return static_cast<engine::Sprite*>(static_cast<engine::Widget&>(locate(image)).renderer())->frame();
    }
};

TEST_F(Settings, TheDialogChangesLanguageAtOnceAndTheGameWhenItCloses)
{
    inEarlierRun([&] {
        startAtStage(200);
        openSettings();
        keepShot("settings");
        const int version = player().getLocalVersion();
        // Four presses go once round all the languages and end at English again, so closing must
        // not raise the version of the save.
        for (const char* title : {"Ajustes", "Réglages", "Einstellungen", "Settings"}) {
            press("Panel_Bottom_2/Button_Set");
            EXPECT_EQ(text("Label_Title"), title);
        }
        closeSettings();
        EXPECT_EQ(player().getLocalVersion(), version);

        openSettings();
        // Three presses stop at German. The dialog shows it at once, while the rest of the game
        // still reads "Tasks" until the dialog closes.
        for (int presses = 0; presses < 3; ++presses)
            press("Panel_Bottom_2/Button_Set");
        EXPECT_EQ(localized("task_name"), "Tasks");
        press("Button_Close");
        until("UISelectLevel");
        EXPECT_EQ(text("Button_Task"), "Aufgaben");
    });
    startOnMap();
    EXPECT_EQ(text("Button_Reward"), "Ernten!");
}

TEST_F(Settings, TheSwitchesMuteAtOnceAndAreKeptByTheNextSave)
{
    tarv::MusicManager* sound = tarv::MusicManager::getInstance();
    inEarlierRun([&] {
        startOnMap();
        sound->setMusicVolume(0.4f);
        sound->setEffectVolume(0.6f);
        openSettings();
        // The dialog knows just on and off, so a stored 0.4 becomes 0 and 0.6 becomes 1. Pressing
        // both switches then turns each round.
        EXPECT_EQ(sound->getMusicVolume(), 0);
        EXPECT_EQ(sound->getEffectVolume(), 1);
        press("Panel_Bottom_3/Button_Set");
        press("Panel_Bottom_4/Button_Set");
        EXPECT_EQ(frameOf("Panel_Bottom_4/Button_Set"), engine::spriteFrames().frame("button_sounds_shut_down.png"));
        keepShot("settings-muted");
        player().savaData();
    });
    startOnMap();
    EXPECT_EQ(sound->getMusicVolume(), 1);
    EXPECT_EQ(sound->getEffectVolume(), 0);
}

TEST_F(Settings, BothDialogsOpenTheSamePageForTheSameWords)
{
    const auto expectLink = [this](const char* widget, const char* words, const char* call) {
        // Cleared for each link, so that an earlier call cannot satisfy the check.
        javaCalls.clear();
        EXPECT_THAT(text(widget), HasSubstr(words));
        press(widget);
        until("HostAlert");
        EXPECT_THAT(javaCalls, Contains(HasSubstr(call)));
        back();
        wait(0.5f);
    };
    startOnMap();
    openSettings();
    expectLink("Label_Policy", "Privacy", "goPolicyWebsite");
    expectLink("Label_Service", "Terms", "goTearmsOfService");
    expectLink("Button_Contact/Label_Caption", "Contact", "Mail");
    closeSettings();
    open(UIGameSetting2::create());
    // In this dialog the two widget names stand for the opposite pages, so the test goes by the
    // words shown: "Privacy" must open the policy in both.
    expectLink("Label_Service", "Privacy", "goPolicyWebsite");
    expectLink("Label_Policy", "Terms", "goTearmsOfService");
    expectLink("Button_MoreGame/Label_Caption", "More", "MoreGame");
}

// The avatar

TEST_F(Settings, TheAvatarIsLockedUntilThePetsOpen)
{
    // Pet 5 is collected, but at stage 29 there is neither a badge nor a way into the chooser. The
    // next test does the same at stage 30.
    startAtStage(29, [](UserData& player) { player.lockPets(5); });
    openSettings();
    EXPECT_FALSE(isShown("Image_remind"));
    press("Button_SelectHead");
    wait(1);
    EXPECT_EQ(frontName(), "UIGameSetting1");
}

TEST_F(Settings, OnlyOkStoresACollectedPetAsTheAvatar)
{
    startAtStage(30, [](UserData& player) {
        player.lockPets(5);
        player.lockPets(12);
    });
    openSettings();
    EXPECT_TRUE(isShown("Image_remind"));
    openChooser();
    press("image12");
    // Pressing a pet removes its own "new" mark and leaves that of the other pet.
    EXPECT_FALSE(isShown("new_text_12"));
    EXPECT_TRUE(isShown("new_text_5"));
    // The back key does not close the chooser; its close button does, and drops the choice.
    back();
    press("Button_Close");
    until("UIGameSetting1");
    EXPECT_EQ(player().getSelectPetHead(), 0);
    // Having opened the chooser is enough to clear the badge, although pet 5 was not pressed.
    EXPECT_FALSE(isShown("Image_remind"));

    openChooser();
    press("image5");
    // Pet 6 is not collected, so pressing it leaves pet 5 chosen.
    press("image6");
    const engine::Ref<engine::SpriteFrame> pet = engine::spriteFrames().frame("pets_5.png");
    EXPECT_EQ(frameOf("Image_Head"), pet);
    press("Button_Ok");
    until("UIGameSetting1");
    EXPECT_EQ(player().getSelectPetHead(), 5);
    EXPECT_EQ(frameOf("Image_Head"), pet);
    closeSettings();
    // The new avatar also appears on the map, without entering it again.
    EXPECT_EQ(frameOf("head"), pet);
}

// The board deals its pet while the chooser is open over it, and must leave the chooser the pictures of the pets.
TEST_F(Settings, TheChooserOverABoardKeepsItsPetsWhileThePetFliesIn)
{
    startAtStage(30, [](UserData& player) {
        player.lockPets(5);
        player.addCurrentCoin(10'000);
    });
    run("level 30");
    until("UIGameReady");
    press("Button_Retry");
    // The board takes input before the deal has ended, and the chooser has to open within that
    // time.
    waitFor([] { return drive::findBoard() && drive::findBoard()->getIsTakingInput(); }, "the board to take input");
    back();
    until("UIGameSetting2");
    openChooser();
    // Makes sure that the deal is still running, as otherwise the test would miss the case it is
    // for.
    ASSERT_FALSE(drive::findBoard()->getIsAtRest());
    waitFor([] { return drive::findBoard()->getIsAtRest(); }, "the deal to end");

    press("image5");
    EXPECT_EQ(frameOf("Image_Head"), engine::spriteFrames().find("pets_5.png"));
}

TEST_F(Settings, TheChooserHoldsTogetherOnAWideScreenAndSurvivesAnImpossibleAvatar)
{
    options.width = 2400;
    options.height = 1080;
    startAtStage(30);
    // No such avatar can be chosen, so the marker has to fall back to the first picture.
    player().setSelectPetHead(41);
    openSettings();
    openChooser();
    EXPECT_EQ(locate("select").position(), locate("image0").position());

    const engine::Rect well = locate("Image_bg").worldBoundingBox();
    // The first and the last picture must both lie inside the well, so the grid has moved together
    // with its background.
    EXPECT_TRUE(well.contains(locate("image0").worldBoundingBox().center()));
    EXPECT_TRUE(well.contains(locate("image47").worldBoundingBox().center()));
    // Half of the 2,400 pixels of width.
    EXPECT_NEAR(centerPixel(locate("Image_Frame")).x, 1200, 1);
}

// The account

TEST_F(Settings, SigningInAndOutSwitchesBetweenTwoSaves)
{
    inEarlierRun([&] {
        startAtStage(3);
        signInOrOut();
        EXPECT_EQ(player().getActiveStage(), 3) << "A new account carries on with the guest's game";
        advanceTo(player(), 230);
        player().addCurrentCoin(1000);
        player().setSelectLanagerName("de");

        // Signing out has to store the account's progress by itself, since no save is called for
        // here. The next run finds the 6,000 coins and the German texts again.
        signInOrOut();
        EXPECT_EQ(player().getActiveStage(), 3);
        EXPECT_EQ(text("Label_Coin"), "5,000");
        EXPECT_EQ(text("Button_MoreGame"), "More games");
    });

    startOnMap();
    EXPECT_EQ(player().getActiveStage(), 3);
    signInOrOut();
    // Stage 230 is on the second page, so its button exists only if the account's map was loaded.
    EXPECT_NE(map().getButtonWithLevel(230), nullptr);
    EXPECT_EQ(text("Label_Coin"), "6,000");
    openSettings();
    EXPECT_EQ(text("Label_UserId"), "ID:local-account");
    EXPECT_EQ(text("Button_Facebook/Label_Caption"), "Abmelden");
    keepShot("settings-signed-in");
}

TEST_F(Settings, ARefusedOrUnansweredSignInEndsWithAnAlert)
{
    startOnMap();
    openSettings();
    // A refusal must still show the waiting dialog after 0.9 seconds, and a missing answer after
    // 10. In both cases the alert follows within 1.5 seconds.
    for (const auto& [answer, seconds] : {std::pair{"no", 0.9f}, {"never", 10.0f}}) {
        run(std::string("answer signin ") + answer);
        press("Button_Facebook");
        back();
        wait(seconds);
        ASSERT_EQ(frontName(), "UILoginIn");
        EXPECT_THAT(text("Label_Prompt"), testing::StartsWith("Please wait"));
        until("HostAlert", 1.5f);
        back();
        until("UIGameSetting1");
    }
    // The id is still the key of the guest's save.
    EXPECT_EQ(tarv::CommonInfo::m_sUserId, "userdata");
}

TEST_F(Settings, ASignOutThatIsAnsweredTooLateLeavesTheGuestsSaveAlone)
{
    inEarlierRun([&] {
        startAtStage(3);
        signInOrOut();
        advanceTo(player(), 9);
        // The answer comes 5 seconds after the dialog has stopped waiting for it.
        run("answer signin yes 15");
        openSettings();
        press("Button_Facebook");
        wait(10);
        EXPECT_EQ(frontName(), "UILoginOut");
        until("UIGameSetting1", 2);
        wait(10);
        // Saves after the late answer has arrived. The account's stage 9 must not land in the
        // guest's save, so the next run has to start at 3 and find 9 only after signing in.
        player().savaData(1000);
    });
    startOnMap();
    EXPECT_EQ(player().getActiveStage(), 3);
    signInOrOut();
    EXPECT_EQ(player().getActiveStage(), 9);
}

} // namespace
