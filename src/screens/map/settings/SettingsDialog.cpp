/*
 * Sets up the widgets of the settings dialog and keeps its switches, avatar and reminder dot
 * current. Setup copies the look and loads the language's texts before it binds the buttons, and
 * only then labels them, as each step uses what the earlier ones stored. Music and sound share one
 * kind of switch that reads its state from the sound manager. While the dialog is on stage, two
 * notifications refresh the avatar and the dot.
 */
#include "screens/map/settings/SettingsDialog.h"

#include "board/data/GameData.h"
#include "engine/base/Notifications.h"
#include "engine/ui/ImageView.h"
#include "framework/screen/UIManager.h"
#include "framework/sound/MusicManager.h"
#include "framework/tools/Tools.h"
#include "platform/account/CommonInfo.h"
#include "progress/player/UserData.h"
#include "screens/map/account/Account.h"
#include "screens/map/account/AvatarPicture.h"
#include "screens/map/account/UILoginIn.h"
#include "screens/map/account/UILoginOut.h"
#include "screens/map/account/UISelectHead.h"

using namespace engine;
using tarv::MusicManager;

namespace {

/// The sound manager's volume is the state of a switch; the player's record only remembers it for the next load.
struct VolumeSwitch
{
    // Pointers to members let the same code drive music and sound, each with its own getter,
    // setter and record.
    float (MusicManager::*getVolume)() const;
    void (MusicManager::*setVolume)(float);
    void (UserData::*remember)(bool);
    const char* onFrame;
    const char* offFrame;

    // turn() sets only 0 or 1, but a volume set elsewhere may lie between: 0.3 counts as off.
    bool isOn() const { return (MusicManager::getInstance()->*getVolume)() > 0.5f; }

    void turn(Button* button, bool on) const
    {
        (MusicManager::getInstance()->*setVolume)(on ? 1 : 0);
        (UserData::getInstance()->*remember)(on);
        tarv::Tools::loadButtonTexture(button, on ? onFrame : offFrame, true);
    }

    void bind(Button* button) const
    {
        // Applies the present state at once, so that the picture is right from the start. This
        // also rounds the volume: 0.3 becomes 0.
        turn(button, isOn());
        // Keeps a pointer to this switch, so bind() may only be called on one that outlives the
        // button, as the two constants below do.
        bindButton(button, [this, button] { turn(button, !isOn()); });
    }
};

constexpr VolumeSwitch kMusic{&MusicManager::getMusicVolume, &MusicManager::setMusicVolume, &UserData::setIsPlayMusic,
                              "button_music.png", "button_music_shut_down.png"};
constexpr VolumeSwitch kSound{&MusicManager::getEffectVolume, &MusicManager::setEffectVolume, &UserData::setIsPlaySound,
                              "button_sounds.png", "button_sounds_shut_down.png"};

bool isAvatarUnlocked()
{
    // Both debug flags must be set to skip the level requirement.
    return (CommonData::m_bIsDebug && CommonData::m_bIsPlayAllLevel) ||
           UserData::getInstance()->getActiveStage() >= CommonData::m_nUnlockPetsLevel;
}

bool hasUnseenPet()
{
    const UserData* player = UserData::getInstance();
    for (int pet = 1; pet <= PetManager::PetCount; ++pet) {
        // A pet counts only if both flags hold for it; one such pet is enough for the dot.
        if (player->getIsLockPets(pet) && player->getIsNewLockPets(pet))
            return true;
    }
    return false;
}

void openAvatarChooser()
{
    // A second press while the chooser is open does not open another.
    if (!isDialogShown(CommonData::m_sUISelectHeadName))
        openDialog(UISelectHead::create());
}

void signInOrOut()
{
    // The cast gives both branches a common type, which the conditional operator needs for two
    // unrelated dialog classes.
    tarv::UIManager::getInstance()->showDialog(isSignedIn() ? static_cast<tarv::UIDialog*>(UILoginOut::create())
                                                            : UILoginIn::create());
}

} // namespace

bool SettingsDialog::init(std::string_view name, const Look& look)
{
    if (!GameDialog::init(name, look.layout))
        return false;
    // Stored before the steps below, as initInfo() and upInfo() take the names of the links and
    // the caption size from it.
    m_cLook = look;
    initUserId();
    // Loads the texts and the font that upInfo() shows, so it has to come first.
    initLanguage();
    initInfo();
    upInfo();
    upImageHead();
    upHeadButton();
    return true;
}

void SettingsDialog::enterStage()
{
    GameDialog::enterStage();
    // The callbacks hold this dialog, so leaveStage() has to drop them before it goes.
    notifications().observe(this, CommonData::m_sMessageUpHead, [this](void*) { upImageHead(); });
    notifications().observe(this, CommonData::m_sMessageUpHeadButton, [this](void*) { upHeadButton(); });
}

void SettingsDialog::leaveStage()
{
    notifications().forgetAll(this);
    GameDialog::leaveStage();
}

void SettingsDialog::onBack()
{
    // The close button leads here as well, so either way out hands a changed language to the game.
    setLanague();
    close();
}

void SettingsDialog::initUserId()
{
    if (auto* label = widget<Text>("Label_UserId")) {
        label->setVisible(isSignedIn());
        label->setFont(GameData::getInstance()->getNumFontName());
        label->setFontSize(45);
        label->setText("ID:" + tarv::CommonInfo::m_sUserId);
    }
}

void SettingsDialog::initInfo()
{
    bind("Button_Close", [this] { onBack(); });
    initHeadButton();
    bindButton(rowButton(kLanguageRow), [this] { changeLanguage(); });
    kMusic.bind(rowButton(kMusicRow));
    kSound.bind(rowButton(kSoundRow));

    initLink(m_cLook.privacyLink, UITools::openPrivacyPolicy);
    initLink(m_cLook.termsLink, UITools::openSetvice);
    // The captions get no text here; upInfo() adds it and then arranges each pair.
    m_cMoreGames.attach(bind("Button_MoreGame", UITools::openMoreGame), "button_more_games_2.png");
    m_cContact.attach(bind("Button_Contact", UITools::openSendMail), "button_contact_suppor_2.png");

    Button* signIn = bind("Button_Facebook", signInOrOut);
    // Sized before the caption is attached, because attach() derives the caption's greatest width
    // from the button's.
    if (signIn)
        signIn->setSize({250, 90});
    m_cSignIn.attach(signIn, "facebook.png", Size{60, 60});
}

void SettingsDialog::initLink(const char* name, void (*open)())
{
    if (Widget* link = widget(m_cLook.linkPanel, name)) {
        link->setTouchEnabled(true);
        link->setAnchor(kCenter);
        link->setOnTouch(UITools::playButtonAnimation);
        link->setOnClick(std::function<void()>(open));
    }
}

void SettingsDialog::initHeadButton()
{
    auto* button = widget<Button>("Button_SelectHead");
    if (!button)
        return;
    // Decided once while the dialog is set up: a locked avatar button takes no touches and gets no
    // handler.
    button->setTouchEnabled(isAvatarUnlocked());
    if (isAvatarUnlocked())
        bindButton(button, openAvatarChooser);

    m_pImageHead = make<ImageView>();
    m_pImageHead->setName("Image_Head");
    m_pImageHead->setSize({220, 220});
    button->title()->setPosition(button->size().center());
    // Hung on the title, as the captions are, so that it swells with it.
    button->title()->addChild(m_pImageHead);
}

Button* SettingsDialog::rowButton(std::string_view row) const
{
    // Every row names its button alike, so the search starts from the row and not from the whole
    // dialog.
    return findWidget<Button>(widget("Panel_Content", row), "Button_Set");
}

void SettingsDialog::upImageHead()
{
    showChosenAvatar(m_pImageHead);
}

void SettingsDialog::upHeadButton()
{
    // Works out the state anew each time, so the notification needs to carry no data.
    if (Widget* dot = widget("Button_SelectHead", "Image_remind"))
        dot->setVisible(isAvatarUnlocked() && hasUnseenPet());
}
