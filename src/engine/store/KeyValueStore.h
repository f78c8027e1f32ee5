#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class Database;

/// Small values kept between runs in an SQLite file. A value can be read as soon as it is set, and reaches the file
/// at the next flush. A damaged file is set aside under another name, and a new one takes what could be read of it.
class KeyValueStore
{
public:
    /// The game's own store: "store.db" in the writable directory as it is on first use.
    static KeyValueStore& shared();

    /// If the host has named no writable directory, the path is that of a store which lasts for the run.
    static std::string pathInWritableDirectory(const std::string& name);

    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

    /// Writes all changes or none. After a failure they are tried again by the next flush.
    bool flush();

    /// False when the file could not be read. Such a store never writes, so that it cannot replace what it has not
    /// seen.
    bool isOpen() const { return m_database != nullptr; }

    /// Whether the last flush failed.
    bool isBehind() const { return m_isBehind; }

    /// Where a damaged file was set aside in this run; empty if none was.
    const std::string& damagedFile() const { return m_damagedFile; }

    /// Why the file could not be read or was set aside, or why the last flush failed. Empty when all is well.
    const std::string& problem() const { return m_problem; }

private:
    bool load();
    bool replaceDamagedFile();
    bool setDamagedFileAside();
    bool writeChanges();
    void complain(std::string problem);

    std::string m_path;
    std::unique_ptr<Database> m_database;
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_changedKeys;
    std::string m_problem;
    std::string m_damagedFile;
    bool m_isBehind = false;
};

} // namespace engine
