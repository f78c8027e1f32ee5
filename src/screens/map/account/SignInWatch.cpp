/*
 * Turns two messages into flags, which outlast stop(); only the listening ends there.
 */
#include "screens/map/account/SignInWatch.h"

#include "engine/base/Notifications.h"
#include "platform/JniAbout.h"
#include "progress/player/UserData.h"
#include "screens/map/account/Account.h"

using namespace engine;

void SignInWatch::start()
{
    notifications().observe(this, tarv::JniAbout::g_sMessageLoginResult, [this](void*) {
        m_bIsLoginOver = true;
        // A failed sign-in brings no picture, so this ends the wait for one.
        m_bIsDownloadHeadOver |= !isSignedIn();
    });
    notifications().observe(this, UserData::MessageHeadDownloaded, [this](void*) { m_bIsDownloadHeadOver = true; });
}

void SignInWatch::stop()
{
    notifications().forgetAll(this);
}
