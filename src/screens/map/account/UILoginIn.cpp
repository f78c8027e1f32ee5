/*
 * Runs the sign-in behind a wait dialog, listening from its entry to its exit, and settles the
 * outcome by isSignedIn() rather than by the message.
 */
#include "screens/map/account/UILoginIn.h"

#include "framework/screen/UIManager.h"
#include "platform/JniAbout.h"
#include "platform/ads/ADS_api.h"
#include "progress/player/UserData.h"
#include "screens/common/ScreenKit.h"
#include "screens/map/account/Account.h"

bool UILoginIn::init()
{
    setOnEnter([this] { m_cSignIn.start(); });
    setOnExit([this] { m_cSignIn.stop(); });
    return AccountWaitDialog::init(CommonData::m_sUILoginInName, 0.1f,
                                   [] { tarv::JniAbout::getInstance()->loginHand(); });
}

void UILoginIn::finish()
{
    if (isSignedIn()) {
        // The reload takes the account's record in place of the guest's, which keeps what it gained meanwhile.
        UserData::getInstance()->saveIfChanged();
        reloadGame();
        return;
    }
    // Reached only without a signed-in user. The dialog is closed before the alert, so the alert
    // does not open over it.
    UserData::getInstance()->setLogLoginFacebook();
    tarv::UIManager::getInstance()->closeDialog(this, false);
    ADS_api::showAlert("", localized("login_in_false"), localized("login_in_false_yes"), "");
}
