/*
 * Loads and saves a record through version numbers. Loading fixes the owner, reads the local and
 * the cloud copy into members, applies one through setDataWithJson and evens out the side that is
 * behind. Saving raises m_nVersion, takes the text from getJsonData and compares the new version
 * with those of the two copies to decide where it goes. Those versions come from the load, and so
 * does the owner id under which local saves are written.
 */
#include "progress/save/SavaDataListener.h"

#include "core/text/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/store/KeyValueStore.h"
#include "platform/JniAbout.h"
#include "platform/account/CommonInfo.h"
#include "progress/save/JsonFields.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace tarv {

namespace {

/// A document that was stored before there were versions.
constexpr int kBareDocumentVersion = 100;

struct Copy
{
    int version = 0;
    std::string document;
};

std::string wrap(int version, const std::string& document)
{
    Json::Value wrapper;
    wrapper["version"] = version;
    wrapper["data"] = document;
    return writeJson(wrapper);
}

std::optional<Copy> unwrap(const std::optional<Json::Value>& wrapper)
{
    if (!wrapper)
        return std::nullopt;
    const JsonFields fields(*wrapper);
    Copy copy;
    // The clamp leaves room for later version steps: a stored 2000000000 becomes 1000000000.
    if (fields.integer("version", copy.version) && fields.text("data", copy.document))
        return Copy{JsonFields::withRoomToCount(copy.version), copy.document};
    return std::nullopt;
}

bool isGuest(const std::string& userId)
{
    return userId == CommonInfo::m_sDefaultUserID;
}

/// Keeps what may be all that is left of a player's progress, without replacing what was kept before.
void setDamagedSaveAside(const std::string& userId, const std::string& text)
{
    KeyValueStore& store = KeyValueStore::shared();
    std::string key = userId + "_damaged";
    // The text itself is the default for a free key, so the search stops at the first key that is
    // free or already holds this text. The same damage found twice makes no second entry.
    for (int number = 2; store.getString(key, text) != text; ++number)
        key = userId + "_damaged" + std::to_string(number);
    store.setString(key, text);
    engine::log("A damaged save was set aside");
    notifications().post(SavaDataListener::MessageSaveDamaged);
}

} // namespace

SavaDataListener::SavaDataListener()
{
    JniAbout::getInstance()->addSavaDataListener(this);
}

SavaDataListener::~SavaDataListener()
{
    JniAbout::getInstance()->removeSavaDataListener(this);
}

void SavaDataListener::loadData()
{
    // A copy settles the load if it is applied, or if it is empty with no version above 0. Any
    // other is set aside and reset to version 0 without text, which lets the next round turn to
    // the other copy. Each copy can fail only once, so there are at most three rounds.
    const auto tryCopy = [this](int& version, std::string& document) {
        if (setDataWithJson(document) || (version <= 0 && document.empty()))
            return true;
        setDamagedSaveAside(ownerId(), wrap(std::exchange(version, 0), std::exchange(document, {})));
        return false;
    };

    initSavaData();
    // A copy that cannot be applied then counts as none, so that it never replaces a sound one.
    for (bool isSettled = false; !isSettled;) {
        // Equal versions go to the cloud copy.
        const bool isLocalNewer = m_nLocalVersion > m_nNetVersion;
        isSettled = isLocalNewer ? tryCopy(m_nLocalVersion, m_sLocalData) : tryCopy(m_nNetVersion, m_sNetData);
    }

    m_nVersion = std::max(m_nLocalVersion, m_nNetVersion);
    // With the local copy at 12 and the cloud at 9, the record continues at 12 and the local text
    // is offered for upload; the other way round, the cloud text is written locally.
    if (m_nNetVersion < m_nVersion)
        savaNetData(m_nVersion, m_sLocalData);
    else if (m_nLocalVersion < m_nVersion)
        savaLocalData(m_nVersion, m_sNetData);
    m_bIsLoaded = true;
}

void SavaDataListener::savaData(int versionStep)
{
    m_nVersion += versionStep;
    const std::string document = getJsonData();
    if (m_nLocalVersion < m_nVersion)
        savaLocalData(m_nVersion, document);
    // With the cloud at 20, versions 21 to 29 stay local and 30 is uploaded. The difference is
    // taken in long long because the cloud version can be negative.
    if (static_cast<long long>(m_nVersion) - m_nNetVersion >= VersionsPerUpload)
        savaNetData(m_nVersion, document);
}

void SavaDataListener::saveIfChanged()
{
    // The local copy is the document of the last save, or the one that the load applied or brought up to date.
    if (m_bIsLoaded && !isSameDocument(m_sLocalData, getJsonData()))
        savaData();
}

void SavaDataListener::savaJsonDataFromLua(const std::string& document)
{
    m_sJsonData = document;
    savaData();
}

void SavaDataListener::initSavaData()
{
    CommonInfo::setCommonInfo(JniAbout::getInstance()->getCommonInfo());
    if (isGuest(CommonInfo::m_sUserId)) {
        // With nobody signed in, the local record of the remembered user is continued. No cloud
        // copy is fetched, and the empty wrapper resets that side to version 0.
        CommonInfo::m_sUserId = KeyValueStore::shared().getString(LastUserKey, CommonInfo::m_sDefaultUserID);
        readNetCopy("");
    } else {
        getNetData();
    }
    // Must be set before the local copy is read, since getLocalData looks under the owner's id.
    m_sOwnerId = CommonInfo::m_sUserId;

    getLocalData();
    // Any text or positive version on either side keeps the guest's record from being taken over.
    if (!isGuest(ownerId()) && hasNoCopy())
        setLocalToDefault();
}

bool SavaDataListener::getLocalData()
{
    return readLocalCopy(ownerId(), kBareDocumentVersion);
}

void SavaDataListener::setLocalToDefault()
{
    // The owner stays the same, so later saves go under the user's own key and leave the guest's
    // entry alone.
    readLocalCopy(CommonInfo::m_sDefaultUserID, 0);
}

bool SavaDataListener::savaLocalData(int version, const std::string& document)
{
    m_nLocalVersion = version;
    m_sLocalData = document;

    KeyValueStore& store = KeyValueStore::shared();
    store.setString(ownerId(), wrap(version, document));
    // After a change of user, the earlier owner's record is still saved but is not remembered as
    // the one to continue with.
    if (isOwnerSignedIn())
        store.setString(LastUserKey, ownerId());
    if (store.flush())
        return true;
    engine::log("Version %d of the save was not written: %s", version, store.problem().c_str());
    return false;
}

bool SavaDataListener::getNetData()
{
    return readNetCopy(JniAbout::getInstance()->getNetSavaData());
}

void SavaDataListener::setNetData(const std::string& wrapper)
{
    readNetCopy(wrapper);
    m_nNetVersion = std::max(m_nNetVersion, 0);
}

bool SavaDataListener::savaNetData(int version, const std::string& document)
{
    // A refused upload leaves m_nNetVersion as it was, so the next save finds the cloud just as
    // far behind.
    if (!isOwnerSignedIn())
        return false;
    m_nNetVersion = version;
    m_sNetData = document;
    return JniAbout::getInstance()->savaData(wrap(version, document), version);
}

const std::string& SavaDataListener::ownerId() const
{
    // Until initSavaData has fixed an owner, the current user stands in.
    return m_sOwnerId ? *m_sOwnerId : CommonInfo::m_sUserId;
}

bool SavaDataListener::isOwnerSignedIn() const
{
    return !isGuest(ownerId()) && ownerId() == CommonInfo::m_sUserId;
}

bool SavaDataListener::hasNoCopy() const
{
    return m_nNetVersion <= 0 && m_sNetData.empty() && m_nLocalVersion <= 0 && m_sLocalData.empty();
}

bool SavaDataListener::readLocalCopy(const std::string& userId, int versionIfBare)
{
    const std::string text = KeyValueStore::shared().getString(userId);
    const std::optional<Json::Value> object = parseJsonObject(text);
    // Set aside at once, because the next local save for this user writes over the same key.
    if (!object && !text.empty())
        setDamagedSaveAside(userId, text);

    const std::optional<Copy> wrapped = unwrap(object);
    // A proper wrapper gives its own version and document. A JSON object that is no wrapper is
    // itself the document and takes versionIfBare: 100 for the owner's copy, 0 for one taken from
    // the guest. Anything else counts as version 0 with no text.
    Copy copy = wrapped.value_or(object ? Copy{versionIfBare, text} : Copy{});
    m_nLocalVersion = copy.version;
    m_sLocalData = std::move(copy.document);
    return wrapped.has_value();
}

bool SavaDataListener::readNetCopy(const std::string& wrapper)
{
    const std::optional<Copy> copy = unwrap(parseJsonObject(wrapper));
    // A wrapper that cannot be read counts as no cloud copy and, unlike a local one, is not set
    // aside here.
    m_nNetVersion = copy ? copy->version : 0;
    m_sNetData = copy ? copy->document : "";
    return copy.has_value();
}

} // namespace tarv
