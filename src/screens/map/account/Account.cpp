/*
 * Reads the sign-in state from the platform and can put the default user in place of the current
 * one.
 */
#include "screens/map/account/Account.h"

#include "engine/store/KeyValueStore.h"
#include "platform/JniAbout.h"
#include "platform/account/CommonInfo.h"
#include "progress/save/SavaDataListener.h"

using namespace tarv;

bool isSignedIn()
{
    return JniAbout::getInstance()->getIsLoginSuc();
}

void continueAsGuest()
{
    CommonInfo::m_sUserId = CommonInfo::m_sDefaultUserID;
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    // Must follow the assignment above, or the previous user's id would be stored.
    store.setString(SavaDataListener::LastUserKey, CommonInfo::m_sUserId);
    store.flush();
}
