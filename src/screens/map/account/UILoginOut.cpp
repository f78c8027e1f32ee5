/*
 * Runs the sign-out behind a wait dialog, listening for its answer only while on stage, and then
 * asks isSignedIn() what came of it.
 */
#include "screens/map/account/UILoginOut.h"

#include "engine/base/Notifications.h"
#include "framework/screen/UIManager.h"
#include "platform/JniAbout.h"
#include "progress/player/UserData.h"
#include "screens/map/account/Account.h"

using namespace engine;
using tarv::JniAbout;

bool UILoginOut::init()
{
    setOnEnter([this] {
        notifications().observe(this, JniAbout::g_sMessageLoginOutResult, [this](void*) { m_bIsLoginOver = true; });
    });
    setOnExit([this] { notifications().forgetAll(this); });

    // The upload gets a second's start on the sign-out.
    UserData::getInstance()->savaData(UserData::VersionsPerUpload);
    return AccountWaitDialog::init(CommonData::m_sUILoginOutName, 1, [] { JniAbout::getInstance()->loginOut(); });
}

void UILoginOut::finish()
{
    // Still signed in, so the sign-out failed: the dialog closes and the game goes on without a
    // reload.
    if (isSignedIn()) {
        tarv::UIManager::getInstance()->closeDialog(this);
        return;
    }
    continueAsGuest();
    reloadGame();
}
