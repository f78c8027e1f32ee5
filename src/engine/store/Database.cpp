/*
 * Wraps one SQLite connection so that a single call prepares a statement, binds its texts, steps
 * through its rows and finalises it. Only the code and message of a failure are kept, and a later
 * success does not clear them.
 */
#include "engine/store/Database.h"

#include <sqlite3.h>

#include <memory>

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int patienceMilliseconds = 500;

// Takes the length from SQLite, so that a text with zero bytes inside stays whole. A NULL column
// gives an empty string.
std::string column(sqlite3_stmt* statement, int index)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
}

int execute(sqlite3_stmt* statement, std::initializer_list<std::string_view> parameters,
            const Database::RowHandler& onRow)
{
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use. SQLITE_STATIC makes no
    // copy, so the texts have to outlive the stepping below.
    for (const std::string_view text : parameters)
        sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);

    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement))
        if (onRow)
            onRow(column(statement, 0), column(statement, 1));
    return code;
}

} // namespace

Database::Database(const std::string& path)
{
    sqlite3_open(path.c_str(), &m_connection);
    sqlite3_busy_timeout(m_connection, patienceMilliseconds);
}

Database::~Database()
{
    sqlite3_close(m_connection);
}

bool Database::run(const char* statement, std::initializer_list<std::string_view> parameters, const RowHandler& onRow)
{
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(m_connection, statement, -1, &prepared, nullptr);
    // Finalises on every way out, also when a row handler throws.
    const Statement owner(prepared, sqlite3_finalize);
    if (code == SQLITE_OK)
        code = execute(prepared, parameters, onRow);
    if (code == SQLITE_DONE)
        return true;

    m_errorCode = code;
    m_error = sqlite3_errmsg(m_connection);
    return false;
}

bool Database::isDamaged() const
{
    // Our statements are sound, so a plain error says that the tables are not what we made.
    return m_errorCode == SQLITE_CORRUPT || m_errorCode == SQLITE_NOTADB || m_errorCode == SQLITE_ERROR;
}

} // namespace engine
