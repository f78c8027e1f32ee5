/*
 * Copies an identity JSON text into the shared account fields, using the guest id when the user id
 * is empty.
 */
#include "platform/account/CommonInfo.h"

#include "core/text/JsonText.h"

namespace tarv {

void CommonInfo::setCommonInfo(const std::string& json)
{
    m_bIsNetLogin = false;
    const auto document = parseJson(json);
    if (!document)
        return;

    // Looking up a name in an array or number is an error in JsonCpp, whereas a null value just
    // yields nulls.
    const Json::Value identity = document->isObject() ? *document : Json::Value();
    m_bIsNetLogin = readText(identity["userid"], m_sUserId) && !m_sUserId.empty();
    if (m_sUserId.empty())
        m_sUserId = m_sDefaultUserID;

    readText(identity["UserName"], m_sUserName);
    readText(identity["SystemLanaguage"], m_sSystemLanague);
    if (identity["IsDebug"].isInt())
        m_bIsDebug = identity["IsDebug"].asInt() == -1;
}

} // namespace tarv
