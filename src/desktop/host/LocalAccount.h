#pragma once

#include "engine/store/KeyValueStore.h"

namespace desktop {

/// The desktop's one account and its "cloud", which is a second store file beside the game's.
class LocalAccount
{
public:
    /// `language` is the system's, as in "en_US".
    explicit LocalAccount(std::string language);

    /// Whether the player signed in, in this run or an earlier one, and has not signed out since.
    bool isRemembered() const;

    // Each reports its outcome to the game.

    void finishSignIn(bool accepted);
    void finishSignOut(bool accepted);

    /// The identity document; its "userid" is empty for a guest.
    std::string identity() const;

    /// Empty for a guest, whose uploads are dropped.
    std::string cloudSave() const;
    void upload(const std::string& save);

private:
    void setSignedIn(bool signedIn);

    engine::KeyValueStore m_cloud;
    std::string m_language;
    bool m_signedIn = false;
};

} // namespace desktop
