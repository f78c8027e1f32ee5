/*
 * Keeps the sign-in state and the uploaded save, and reports outcomes to the game through
 * `JniAbout`. The store remembers the sign-in between runs, but `m_signedIn` starts out false in
 * each, so identity and save stay a guest's until `finishSignIn` accepts.
 */
#include "desktop/host/LocalAccount.h"

#include "core/text/JsonText.h"
#include "platform/JniAbout.h"

using namespace engine;
using tarv::JniAbout;

namespace desktop {
namespace {

// Also the key under which the save is stored, so it must differ from `kRememberedKey`.
constexpr const char* kAccountId = "local-account";
constexpr const char* kAccountName = "Farmer";
constexpr const char* kRememberedKey = "signedIn";
constexpr const char* kRefusal = "refused";

} // namespace

LocalAccount::LocalAccount(std::string language)
    : m_cloud(KeyValueStore::pathInWritableDirectory("cloud.db")), m_language(std::move(language))
{}

bool LocalAccount::isRemembered() const
{
    return m_cloud.getBool(kRememberedKey);
}

void LocalAccount::finishSignIn(bool accepted)
{
    // A refusal changes no state: someone already signed in remains so.
    if (accepted) {
        setSignedIn(true);
        // The account has no picture, but the game waits for a download to end.
        JniAbout::getInstance()->setPendingHeadUrl("");
    }
    // Reported last, so that a game which reacts by asking for the identity or the save already
    // gets the account's.
    JniAbout::getInstance()->setLoginInOver(accepted, accepted ? "" : kRefusal);
}

void LocalAccount::finishSignOut(bool accepted)
{
    if (accepted)
        setSignedIn(false);
    JniAbout::getInstance()->setLoginOutOver(accepted, accepted ? "" : kRefusal);
}

std::string LocalAccount::identity() const
{
    Json::Value identity;
    identity["userid"] = m_signedIn ? kAccountId : "";
    identity["UserName"] = m_signedIn ? kAccountName : "";
    identity["SystemLanaguage"] = m_language;
    return tarv::writeJson(identity);
}

std::string LocalAccount::cloudSave() const
{
    return m_signedIn ? m_cloud.getString(kAccountId) : std::string();
}

void LocalAccount::upload(const std::string& save)
{
    if (m_signedIn) {
        m_cloud.setString(kAccountId, save);
        m_cloud.flush();
    }
}

// Keeps the flag in memory and the remembered one in step; signing out leaves the uploaded save in
// the store.
void LocalAccount::setSignedIn(bool signedIn)
{
    m_signedIn = signedIn;
    m_cloud.setBool(kRememberedKey, signedIn);
    m_cloud.flush();
}

} // namespace desktop
