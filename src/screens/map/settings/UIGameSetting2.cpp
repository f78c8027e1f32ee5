/*
 * Sets up the shared settings dialog with a second layout and adds two ways out of it. Quitting
 * swaps the dialog for the pause dialog, while resuming closes the open dialogs altogether. Both
 * call setLanguage before the dialog goes.
 */
#include "screens/map/settings/UIGameSetting2.h"

#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"
#include "screens/level/UIGamePause.h"

using namespace engine;
using tarv::UIManager;

bool UIGameSetting2::init()
{
    // This layout names its two links the other way round.
    if (!SettingsDialog::init(CommonData::m_sUIGameSetting2Name, {.layout = "UISetting2",
                                                                  .linkPanel = "Panel_Bottom_2",
                                                                  .privacyLink = "Label_Service",
                                                                  .termsLink = "Label_Policy",
                                                                  .captionSize = 40}))
        return false;
    // Bound after the base init has succeeded, since the buttons belong to the layout it loads.
    bind("Button_Quit", [this] { clickQuit(); });
    bind("Button_Resume", [this] { clickResume(); });
    return true;
}

void UIGameSetting2::upInfo()
{
    SettingsDialog::upInfo();
    showTitle(widget<Button>("Button_Quit"), "Quit");
    showTitle(widget<Button>("Button_Resume"), "Resume");
}

void UIGameSetting2::clickQuit()
{
    // A press is dropped while the pause dialog is up, so a second one is not opened on top.
    if (isDialogShown(CommonData::m_sUIGamePauseName))
        return;
    setLanague();
    playEffect(Sound::DialogClose);
    UIManager::getInstance()->replaceDialog(this, UIGamePause::create(), true, nullptr, true, UIManager::kCloseTime,
                                            0.1f);
}

void UIGameSetting2::clickResume()
{
    setLanague();
    playEffect(Sound::DialogClose);
    UIManager::getInstance()->closeAllDialog();
}
