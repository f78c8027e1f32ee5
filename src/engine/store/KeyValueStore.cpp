/*
 * Serves all values from a map in memory and uses the SQLite file to fill it and to take changes
 * back. The setters all end in setString(), which updates the map and notes the key; flush()
 * writes the noted keys in one transaction. If the file proves damaged while loading or flushing,
 * it is renamed, every value in memory is noted as changed and a new file is begun. If loading
 * fails for good, m_database is dropped and the store goes on in memory alone.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/store/Database.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// If "x" is taken it tries "x-2", then "x-3" and so on, so that an earlier file is not
// overwritten.
std::string unusedName(const std::string& stem)
{
    std::string name = stem;
    for (int number = 2; access(name.c_str(), F_OK) == 0; ++number)
        name = stem + "-" + std::to_string(number);
    return name;
}

} // namespace

KeyValueStore& KeyValueStore::shared()
{
    static KeyValueStore store(pathInWritableDirectory("store.db"));
    return store;
}

std::string KeyValueStore::pathInWritableDirectory(const std::string& name)
{
    const std::string& directory = Files::writableDirectory();
    // The name is appended as it is, so the directory must end with its own separator.
    return directory.empty() ? ":memory:" : directory + name;
}

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path))
{
    if (load() || replaceDamagedFile())
        return;
    // The message is built before the reset, which destroys the error text.
    complain("Cannot open " + m_path + ": " + m_database->error());
    m_database.reset();
}

KeyValueStore::~KeyValueStore()
{
    if (isOpen())
        flush();
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const
{
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const
{
    const std::string text = getString(key);
    int value = fallback;
    // Leaves value untouched when no number can be read or it does not fit, so "abc" gives the
    // fallback. Trailing text is ignored: "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const
{
    const std::string text = getString(key);
    // An empty text counts as a missing key, and anything other than "false" and "0" as true.
    return text.empty() ? fallback : text != "false" && text != "0";
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    const auto [entry, isNew] = m_values.try_emplace(key);
    // An unchanged value costs no write. Without isNew, a new key set to an empty text would look
    // unchanged and never reach the file.
    if (isNew || entry->second != value) {
        entry->second = value;
        m_changedKeys.insert(key);
    }
}

void KeyValueStore::setInt(const std::string& key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    setString(key, value ? "true" : "false");
}

bool KeyValueStore::flush()
{
    if (!isOpen())
        return false;
    if (m_changedKeys.empty())
        return true;

    // The second attempt is made only if the file was damaged and could be replaced.
    if (!writeChanges() && !(replaceDamagedFile() && writeChanges())) {
        complain("Cannot write " + m_path + ": " + m_database->error());
        // Ends the half-done transaction, so that the next flush can begin one. The error is
        // reported first, as a failing rollback would overwrite it.
        m_database->run("ROLLBACK");
        m_isBehind = true;
        return false;
    }
    m_changedKeys.clear();
    m_problem.clear();
    m_isBehind = false;
    return true;
}

bool KeyValueStore::load()
{
    m_database = std::make_unique<Database>(m_path);
    const auto keep = [this](std::string key, std::string value) { m_values[std::move(key)] = std::move(value); };

    // With a write-ahead log a flush survives a killed process without making the frame wait for the disk.
    return m_database->run("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)") &&
           m_database->run("SELECT key, value FROM kv", {}, keep) && m_database->run("PRAGMA journal_mode = WAL") &&
           m_database->run("PRAGMA synchronous = NORMAL");
}

// Whatever could still be read goes into the new file with the next flush. Once is enough: if that file fails too,
// the fault lies elsewhere.
bool KeyValueStore::replaceDamagedFile()
{
    // The renaming comes last in the chain, since it is the only part that changes anything.
    if (!m_database->isDamaged() || !m_damagedFile.empty() || !setDamagedFileAside())
        return false;
    for (const auto& [key, value] : m_values)
        m_changedKeys.insert(key);
    return load();
}

// If the main file cannot be renamed, nothing has changed and the connection stays. The companions
// may not exist, so their renames are not checked.
bool KeyValueStore::setDamagedFileAside()
{
    const std::string aside = unusedName(m_path + ".damaged");
    if (std::rename(m_path.c_str(), aside.c_str()) != 0)
        return false;

    // Before the connection closes, which would fold the log into the damaged file or delete it.
    for (const char* companion : {"-wal", "-shm", "-journal"})
        std::rename((m_path + companion).c_str(), (aside + companion).c_str());
    m_database.reset();
    m_damagedFile = aside;
    complain(m_path + " is damaged and was set aside as " + aside);
    return true;
}

// The chain stops at the first failure, so COMMIT is reached only when every key was written.
bool KeyValueStore::writeChanges()
{
    const auto write = [this](const std::string& key) {
        return m_database->run("INSERT OR REPLACE INTO kv VALUES(?, ?)", {key, m_values.at(key)});
    };
    return m_database->run("BEGIN IMMEDIATE") && std::ranges::all_of(m_changedKeys, write) && m_database->run("COMMIT");
}

void KeyValueStore::complain(std::string problem)
{
    m_problem = std::move(problem);
    log("%s", m_problem.c_str());
}

} // namespace engine
