#include "core/config/ConfigFile.h"

namespace tarv {

ConfigTable* ConfigFile::getTable(const ConfigName& table) const
{
    const auto found = m_mapTables.find(table.text);
    return found == m_mapTables.end() ? nullptr : found->second.get();
}

void ConfigFile::setTable(const ConfigName& name, std::unique_ptr<ConfigTable> table)
{
    m_mapTables[name.text] = std::move(table);
}

void ConfigFile::deleteTable(const ConfigName& table)
{
    m_mapTables.erase(table.text);
}

std::string ConfigFile::getString(const ConfigName& table, const ConfigName& field, const std::string& fallback) const
{
    const ConfigTable* found = getTable(table);
    return found ? found->getString(field, fallback) : fallback;
}

int ConfigFile::getInt(const ConfigName& table, const ConfigName& field, int fallback) const
{
    const ConfigTable* found = getTable(table);
    return found ? found->getInt(field, fallback) : fallback;
}

float ConfigFile::getFloat(const ConfigName& table, const ConfigName& field, float fallback) const
{
    const ConfigTable* found = getTable(table);
    return found ? found->getFloat(field, fallback) : fallback;
}

void ConfigFile::setString(const ConfigName& table, const ConfigName& field, const std::string& value)
{
    tableToWrite(table).setString(field, value);
}

void ConfigFile::setInt(const ConfigName& table, const ConfigName& field, int value)
{
    tableToWrite(table).setInt(field, value);
}

void ConfigFile::setFloat(const ConfigName& table, const ConfigName& field, float value)
{
    tableToWrite(table).setFloat(field, value);
}

void ConfigFile::deleteField(const ConfigName& table, const ConfigName& field)
{
    if (ConfigTable* found = getTable(table))
        found->deleteField(field);
}

std::unique_ptr<ConfigFile> ConfigFile::copy() const
{
    auto file = std::make_unique<ConfigFile>();
    for (const auto& [name, table] : m_mapTables)
        file->setTable(name, table->copy());
    return file;
}

ConfigTable& ConfigFile::tableToWrite(const ConfigName& name)
{
    if (!isHaveTable(name))
        setTable(name, std::make_unique<ConfigTable>());
    return *getTable(name);
}

} // namespace tarv
