#pragma once

#include "core/config/ConfigFile.h"

namespace tarv {

/// Opens text tables as configuration files and keeps each for its own life. Nothing is ever written back.
///
/// A *single table* file has a field on each row, name then value, and gives the one table "0". Otherwise the first
/// row names the fields, and each later row is a table named by its first cell.
class Config
{
public:
    enum CONFIG_TYPE : int
    {
        CONFIG_TYPE_EXCEL, ///< Cells separated by tabs.
        CONFIG_TYPE_CSV,
        CONFIG_TYPE_OTHER, ///< Cells separated by the caller's separator.
    };

    virtual ~Config() = default;

    /// The file as it was first opened, whatever the other arguments. Null when it cannot be read.
    ConfigFile* getConfigFile(const std::string& path, bool isSingleTable = false, CONFIG_TYPE type = CONFIG_TYPE_EXCEL,
                              const std::string& separator = "");
    /// The count of files kept.
    int size() const { return static_cast<int>(m_mapFiles.size()); }

    // These open the file anew and do not keep it.
    virtual std::unique_ptr<ConfigFile> openConfigFile(const std::string& path, bool isSingleTable, CONFIG_TYPE type,
                                                       const std::string& separator);
    virtual std::unique_ptr<ConfigFile> openConfigFileWithExcel(const std::string& path, bool isSingleTable);
    virtual std::unique_ptr<ConfigFile> openConfigFileWithCSV(const std::string& path, bool isSingleTable);
    virtual std::unique_ptr<ConfigFile> openConfigFileWithOther(const std::string& path, bool isSingleTable,
                                                                const std::string& separator);
    /// A hook for stores that can write; this one cannot.
    virtual void savaConfigFile(const std::string& /*path*/) {}

    // These take a file that is not open yet for a tab table with a header row.
    std::string getString(const std::string& path, const ConfigName& table, const ConfigName& field,
                          const std::string& fallback = "");
    int getInt(const std::string& path, const ConfigName& table, const ConfigName& field, int fallback = 0);
    float getFloat(const std::string& path, const ConfigName& table, const ConfigName& field, float fallback = 0);
    void setString(const std::string& path, const ConfigName& table, const ConfigName& field, const std::string& value);
    void setInt(const std::string& path, const ConfigName& table, const ConfigName& field, int value);
    void setFloat(const std::string& path, const ConfigName& table, const ConfigName& field, float value);
    void deleteField(const std::string& path, const ConfigName& table, const ConfigName& field);

private:
    std::map<std::string, std::unique_ptr<ConfigFile>> m_mapFiles;
};

} // namespace tarv
