#include "core/config/ConfigTable.h"

#include "core/text/StringTools.h"

namespace tarv {

std::string ConfigTable::getString(const ConfigName& field, const std::string& fallback) const
{
    const std::string* text = find(field);
    return text ? *text : fallback;
}

int ConfigTable::getInt(const ConfigName& field, int fallback) const
{
    const std::string* text = find(field);
    return text ? StringTools::toInt(*text) : fallback;
}

float ConfigTable::getFloat(const ConfigName& field, float fallback) const
{
    const std::string* text = find(field);
    return text ? StringTools::toFloat(*text) : fallback;
}

bool ConfigTable::getBool(const ConfigName& field, bool fallback) const
{
    const std::string* text = find(field);
    return text ? StringTools::isEqual(*text, "true", true) : fallback;
}

void ConfigTable::setString(const ConfigName& field, const std::string& value)
{
    m_mapFields[field.text] = value;
}

void ConfigTable::setInt(const ConfigName& field, int value)
{
    setString(field, StringTools::toString(value));
}

void ConfigTable::setFloat(const ConfigName& field, float value)
{
    setString(field, StringTools::toString(value));
}

void ConfigTable::setBool(const ConfigName& field, bool value)
{
    setString(field, value ? "true" : "false");
}

void ConfigTable::deleteField(const ConfigName& field)
{
    m_mapFields.erase(field.text);
}

const std::string* ConfigTable::find(const ConfigName& field) const
{
    const auto found = m_mapFields.find(field.text);
    return found == m_mapFields.end() ? nullptr : &found->second;
}

} // namespace tarv
