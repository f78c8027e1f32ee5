#pragma once

#include "core/config/ConfigTable.h"

namespace tarv {

/// The tables of one configuration file, by name. Reading an absent table gives the caller's default;
/// writing to one creates it.
class ConfigFile
{
public:
    using Tables = std::map<std::string, std::unique_ptr<ConfigTable>>;

    /// In byte order of the names, so "10" comes before "9".
    const Tables& getAllTables() const { return m_mapTables; }
    int size() const { return static_cast<int>(m_mapTables.size()); }
    bool isHaveTable(const ConfigName& table) const { return m_mapTables.contains(table.text); }
    /// Null when absent.
    ConfigTable* getTable(const ConfigName& table) const;
    void setTable(const ConfigName& name, std::unique_ptr<ConfigTable> table);
    void deleteTable(const ConfigName& table);

    std::string getString(const ConfigName& table, const ConfigName& field, const std::string& fallback = "") const;
    int getInt(const ConfigName& table, const ConfigName& field, int fallback = 0) const;
    float getFloat(const ConfigName& table, const ConfigName& field, float fallback = 0) const;
    void setString(const ConfigName& table, const ConfigName& field, const std::string& value);
    void setInt(const ConfigName& table, const ConfigName& field, int value);
    void setFloat(const ConfigName& table, const ConfigName& field, float value);
    void deleteField(const ConfigName& table, const ConfigName& field);

    std::unique_ptr<ConfigFile> copy() const;

private:
    ConfigTable& tableToWrite(const ConfigName& name);

    Tables m_mapTables;
};

} // namespace tarv
