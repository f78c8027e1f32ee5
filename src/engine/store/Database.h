#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// The little of SQLite that the key-value store needs.
class Database
{
public:
    using RowHandler = std::function<void(std::string first, std::string second)>;

    /// A file that cannot be opened shows as a failure of the first statement.
    explicit Database(const std::string& path);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with its parameters bound as texts, and hands over the first two columns of each row.
    bool run(const char* statement, std::initializer_list<std::string_view> parameters = {},
             const RowHandler& onRow = {});

    /// About the last statement that failed.
    const std::string& error() const { return m_error; }
    /// Whether that failure means that the file is no database of ours, and not just out of reach.
    bool isDamaged() const;

private:
    sqlite3* m_connection = nullptr;
    int m_errorCode = 0;
    std::string m_error;
};

} // namespace engine
