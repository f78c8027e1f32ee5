#pragma once

#include <string>

namespace tarv {

/// Who is playing, as the Java layer tells it.
class CommonInfo
{
public:
    /// Reads an identity document. What it does not name stays as it was, except `m_bIsNetLogin`.
    static void setCommonInfo(const std::string& json);

    /// The local guest, who has no cloud copy.
    static inline const std::string m_sDefaultUserID = "userdata";

    /// A late sign-in changes this without a reload, so a loaded record must remember whose it is.
    static inline std::string m_sUserId = m_sDefaultUserID;
    static inline std::string m_sUserName;
    static inline std::string m_sSystemLanague;
    static inline bool m_bIsNetLogin = false;
    static inline bool m_bIsDebug = false;
};

} // namespace tarv
