/*
 * Fetches a user's profile picture, keeps it as a file in the writable directory and remembers its
 * path and URL in the key-value store under keys that begin with the user id. The request carries
 * that id as its tag, so an answer that arrives after a change of user is still filed under the id
 * that asked for it.
 */
#include "core/text/StringTools.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"
#include "platform/account/CommonInfo.h"
#include "platform/net/DownloadHeadRequest.h"
#include "progress/player/UserData.h"

#include <cctype>

using namespace engine;
using namespace tarv;

namespace {

constexpr const char* kPathKeySuffix = "_headPath";
constexpr const char* kUrlKeySuffix = "_headUrl";

/// The id comes from outside, and must not be able to name a folder.
std::string escapeForFileName(const std::string& userId)
{
    std::string name;
    for (const unsigned char byte : userId) {
        // The test against 0x80 keeps the locale from letting bytes of multi-byte characters
        // through isalnum. The id "a/b" becomes "a%2Fb", and "%" itself becomes "%25", so
        // different ids give different names.
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '_';
        name += StringTools::format(isPlain ? "%c" : "%%%02X", byte);
    }
    return name;
}

void storePicture(const std::string& userId, const std::string& url, const std::string& bytes)
{
    const std::string path = Files::writableDirectory() + "head_" + escapeForFileName(userId) + ".png";
    // The keys are set only after the file is written; on failure the store keeps the earlier path
    // and URL.
    if (!Files::write(path, bytes)) {
        engine::log("The player's picture could not be written");
        return;
    }
    KeyValueStore& store = KeyValueStore::shared();
    store.setString(userId + kPathKeySuffix, path);
    store.setString(userId + kUrlKeySuffix, url);
    store.flush();
}

} // namespace

std::string UserData::getUserHead() const
{
    if (CommonInfo::m_sUserId == CommonInfo::m_sDefaultUserID)
        return "";
    const std::string path = KeyValueStore::shared().getString(CommonInfo::m_sUserId + kPathKeySuffix);
    return !path.empty() && Files::exists(path) ? path : "";
}

void UserData::loadUserHead(const std::string& url)
{
    auto* request = make<DownloadHeadRequest>();
    request->m_sRequestTag = CommonInfo::m_sUserId;
    request->setNetCallback([this](NetRespond* answer) { loadUserHeadCallback(answer); });
    request->send(url);
}

void UserData::loadUserHeadCallback(NetRespond* answer)
{
    NetRequest* request = answer->getRequest();
    const std::string& userId = request->m_sRequestTag;
    if (answer->getIsSuccess())
        storePicture(userId, request->getHttpUrl(), answer->getContents());
    // Posted after a failed download too, but not if another user has become current meanwhile.
    if (userId == CommonInfo::m_sUserId)
        notifications().post(MessageHeadDownloaded);
}
