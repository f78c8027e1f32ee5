#pragma once

#include "core/config/ConfigName.h"

#include <map>
#include <memory>

namespace tarv {

/// Named fields, held as text and converted when read. Only an absent field gives the caller's default:
/// one that holds no number reads as 0.
class ConfigTable
{
public:
    using Fields = std::map<std::string, std::string>;

    std::string getString(const ConfigName& field, const std::string& fallback = "") const;
    int getInt(const ConfigName& field, int fallback = 0) const;
    float getFloat(const ConfigName& field, float fallback = 0) const;
    /// True for "true" in any case, and for nothing else.
    bool getBool(const ConfigName& field, bool fallback = false) const;

    void setString(const ConfigName& field, const std::string& value);
    void setInt(const ConfigName& field, int value);
    void setFloat(const ConfigName& field, float value);
    void setBool(const ConfigName& field, bool value);
    void deleteField(const ConfigName& field);

    bool isHaveField(const ConfigName& field) const { return find(field) != nullptr; }
    int size() const { return static_cast<int>(m_mapFields.size()); }
    /// In byte order of the names, so "10" comes before "9".
    const Fields& iteratorField() const { return m_mapFields; }
    std::unique_ptr<ConfigTable> copy() const { return std::make_unique<ConfigTable>(*this); }

private:
    const std::string* find(const ConfigName& field) const;

    Fields m_mapFields;
};

} // namespace tarv
