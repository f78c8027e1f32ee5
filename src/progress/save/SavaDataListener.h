#pragma once

#include <optional>
#include <string>

namespace tarv {

/// The base of a record that is saved as one JSON document, with a local copy and, for a signed-in user, a cloud copy.
/// Every save raises the version; at load the copy with the higher version wins and is copied to the other side.
///
/// A record belongs to the user it was loaded for. If the user changes without a reload, it goes on being saved under
/// its owner's id and is no longer uploaded.
class SavaDataListener
{
public:
    /// The key under which the store remembers whose record to continue with when nobody is signed in.
    static constexpr const char* LastUserKey = "LastLoginUser";
    /// Posted when a save could not be read, and the local copy was kept under another key.
    static constexpr const char* MessageSaveDamaged = "SAVE_DAMAGED";
    /// A save is uploaded once it is this many versions ahead of the cloud copy.
    static constexpr int VersionsPerUpload = 10;

    SavaDataListener();
    SavaDataListener(const SavaDataListener&) = delete;
    SavaDataListener& operator=(const SavaDataListener&) = delete;
    virtual ~SavaDataListener();

    /// Applies the current user's newer copy. It must come before the first save, which would replace the local copy.
    void loadData();
    /// A large step forces an upload, and makes this copy win over others made meanwhile.
    void savaData(int versionStep = 1);
    /// Saves as `savaData` does, for when the process may end unasked: only a record that has been loaded, and only
    /// if it has changed since it was last saved or loaded.
    void saveIfChanged();

    virtual std::string getJsonData() { return m_sJsonData; }
    virtual bool setDataWithJson(const std::string& /*document*/) { return true; }

    /// Finds out who the user is and reads both copies.
    void initSavaData();
    /// False when there is no proper local copy.
    bool getLocalData();
    /// Takes the guest's local copy for this user's.
    void setLocalToDefault();
    /// False when the copy did not reach the disk.
    bool savaLocalData(int version, const std::string& document);
    /// False when there is no cloud copy.
    bool getNetData();
    /// Takes a cloud copy that arrived unasked.
    void setNetData(const std::string& wrapper);
    /// False when nothing was handed over for upload.
    bool savaNetData(int version, const std::string& document);

    // For scripts

    void savaJsonDataFromLua(const std::string& document);
    std::string getLocalDataToLua() const { return m_sLocalData; }
    std::string getNetDataToLua() const { return m_sNetData; }
    int getLocalVersion() const { return m_nLocalVersion; }
    int getNetVersion() const { return m_nNetVersion; }

protected:
    /// For a record that is reset to a new player's: until it is loaded again, it must not replace a stored copy.
    void forgetLoad() { m_bIsLoaded = false; }
    /// Whether two documents hold the same record. Texts that differ only in what no player sees may count as same.
    virtual bool isSameDocument(const std::string& saved, const std::string& now) const { return saved == now; }

private:
    const std::string& ownerId() const;
    bool isOwnerSignedIn() const;
    bool hasNoCopy() const;
    bool readLocalCopy(const std::string& userId, int versionIfBare);
    bool readNetCopy(const std::string& wrapper);

    std::string m_sJsonData;
    int m_nVersion = 0;
    std::string m_sNetData;
    int m_nNetVersion = -1;
    std::string m_sLocalData;
    int m_nLocalVersion = -1;
    std::optional<std::string> m_sOwnerId;
    bool m_bIsLoaded = false;
};

} // namespace tarv
