#include "core/config/Config.h"

#include "core/table/CsvParser.h"
#include "core/table/ExcelParser.h"
#include "core/table/TxtParser.h"

namespace tarv {

namespace {

void addSingleTable(ConfigFile& file, const TextTable& cells)
{
    auto table = std::make_unique<ConfigTable>();
    for (unsigned row = 0; row < cells.getRowCount(); ++row)
        if (const std::string& name = cells.getContext(row, 0); !name.empty())
            table->setString(name, cells.getContext(row, 1));
    file.setTable("0", std::move(table));
}

void addTablePerRow(ConfigFile& file, const TextTable& cells)
{
    for (unsigned row = 1; row < cells.getRowCount(); ++row)
        for (unsigned column = 0; column < cells.getColumnCount(); ++column)
            file.setString(cells[row][0], cells[0][column], cells[row][column]);
}

std::unique_ptr<ConfigFile> buildFile(const TextTable& cells, bool isSingleTable)
{
    auto file = std::make_unique<ConfigFile>();
    if (isSingleTable)
        addSingleTable(*file, cells);
    else
        addTablePerRow(*file, cells);
    return file;
}

} // namespace

ConfigFile* Config::getConfigFile(const std::string& path, bool isSingleTable, CONFIG_TYPE type,
                                  const std::string& separator)
{
    if (const auto kept = m_mapFiles.find(path); kept != m_mapFiles.end())
        return kept->second.get();
    auto file = openConfigFile(path, isSingleTable, type, separator);
    return file ? m_mapFiles.emplace(path, std::move(file)).first->second.get() : nullptr;
}

std::unique_ptr<ConfigFile> Config::openConfigFile(const std::string& path, bool isSingleTable, CONFIG_TYPE type,
                                                   const std::string& separator)
{
    switch (type) {
    case CONFIG_TYPE_EXCEL:
        return openConfigFileWithExcel(path, isSingleTable);
    case CONFIG_TYPE_CSV:
        return openConfigFileWithCSV(path, isSingleTable);
    case CONFIG_TYPE_OTHER:
        return openConfigFileWithOther(path, isSingleTable, separator);
    }
    return nullptr;
}

std::unique_ptr<ConfigFile> Config::openConfigFileWithExcel(const std::string& path, bool isSingleTable)
{
    ExcelParser cells;
    return cells.parser(path) ? buildFile(cells, isSingleTable) : nullptr;
}

std::unique_ptr<ConfigFile> Config::openConfigFileWithCSV(const std::string& path, bool isSingleTable)
{
    CsvParser cells;
    return cells.parser(path) ? buildFile(cells, isSingleTable) : nullptr;
}

std::unique_ptr<ConfigFile> Config::openConfigFileWithOther(const std::string& path, bool isSingleTable,
                                                            const std::string& separator)
{
    TxtParser cells;
    return cells.parser(path, separator) ? buildFile(cells, isSingleTable) : nullptr;
}

std::string Config::getString(const std::string& path, const ConfigName& table, const ConfigName& field,
                              const std::string& fallback)
{
    const ConfigFile* file = getConfigFile(path);
    return file ? file->getString(table, field, fallback) : fallback;
}

int Config::getInt(const std::string& path, const ConfigName& table, const ConfigName& field, int fallback)
{
    const ConfigFile* file = getConfigFile(path);
    return file ? file->getInt(table, field, fallback) : fallback;
}

float Config::getFloat(const std::string& path, const ConfigName& table, const ConfigName& field, float fallback)
{
    const ConfigFile* file = getConfigFile(path);
    return file ? file->getFloat(table, field, fallback) : fallback;
}

void Config::setString(const std::string& path, const ConfigName& table, const ConfigName& field,
                       const std::string& value)
{
    if (ConfigFile* file = getConfigFile(path))
        file->setString(table, field, value);
}

void Config::setInt(const std::string& path, const ConfigName& table, const ConfigName& field, int value)
{
    if (ConfigFile* file = getConfigFile(path))
        file->setInt(table, field, value);
}

void Config::setFloat(const std::string& path, const ConfigName& table, const ConfigName& field, float value)
{
    if (ConfigFile* file = getConfigFile(path))
        file->setFloat(table, field, value);
}

void Config::deleteField(const std::string& path, const ConfigName& table, const ConfigName& field)
{
    if (ConfigFile* file = getConfigFile(path))
        file->deleteField(table, field);
}

} // namespace tarv
