/*
 * Gives dialogs their shared start, sounds and way out. A subclass calls this init first, because
 * it loads the layout in which bind, setTitle and setBodyText look up their widgets. Showing,
 * closing and asking what is shown all go through UIManager.
 */
#include "screens/common/GameDialog.h"

#include "framework/screen/UIManager.h"
#include "framework/sound/PlaySound.h"

using namespace engine;
using tarv::UIManager;

bool GameDialog::init(std::string_view name, const std::string& layout)
{
    setName(name);
    m_pRoot = addLayout(this, layout);
    // Without a layout init fails before the base class is initialized.
    return m_pRoot && UIDialog::init();
}

void GameDialog::enterStage()
{
    // The flag is read only here, so it must be set before the dialog enters the stage.
    if (!m_bIsOpenSilent)
        playEffect(Sound::DialogOpen);
    UIDialog::enterStage();
}

void GameDialog::keyOnRelease(tarv::KEY_CODE key)
{
    // Asks onBack and not close, so that a subclass decides what back does.
    if (key == tarv::KEY_CODE::Back)
        onBack();
}

void GameDialog::close()
{
    playEffect(Sound::DialogClose);
    UIManager::getInstance()->closeDialog(this);
}

Button* GameDialog::bind(std::string_view button, std::function<void()> onClick)
{
    return bindButton(widget<Button>(button), std::move(onClick));
}

Text* GameDialog::setTitle(std::string_view label, const std::string& key, int fontSize)
{
    return setLabel(widget<Text>(label), localized(key), CommonData::m_cTextInfoTitleWood, fontSize);
}

Text* GameDialog::setBodyText(std::string_view label, const std::string& key, int fontSize)
{
    return setLabel(widget<Text>(label), localized(key), CommonData::m_cTextInfoDialogText, fontSize);
}

void openDialog(tarv::UIDialog* dialog, Node* background)
{
    UIManager::getInstance()->showDialogWithAnimate(dialog, background);
}

bool isDialogShown()
{
    return UIManager::getInstance()->getIsShowDialog();
}

bool isDialogShown(std::string_view name)
{
    return UIManager::getInstance()->getIsShowDialog(name);
}
