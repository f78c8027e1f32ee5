/*
 * Looks members up through operator[], which answers a value that is no object with null before
 * the JSON library's own indexing can fail on it.
 */
#include "progress/save/JsonFields.h"

#include "core/text/JsonText.h"

#include <cmath>

const Json::Value& JsonFields::operator[](const std::string& key) const
{
    return m_object.isObject() ? m_object[key] : Json::Value::nullSingleton();
}

Json::Value::Members JsonFields::keys() const
{
    return m_object.isObject() ? m_object.getMemberNames() : Json::Value::Members();
}

bool JsonFields::flag(const std::string& key, bool& field) const
{
    const Json::Value& value = (*this)[key];
    if (value.isBool())
        field = value.asBool();
    return value.isBool();
}

bool JsonFields::text(const std::string& key, std::string& field) const
{
    return tarv::readText((*this)[key], field);
}

bool JsonFields::real(const std::string& key, double& field) const
{
    const Json::Value& value = (*this)[key];
    // This tests whether there is a result, so 0 passes. The field takes the double itself, and
    // 2.5 stays 2.5.
    if (!wholePart(value))
        return false;
    field = value.asDouble();
    return true;
}

std::optional<long long> JsonFields::wholePart(const Json::Value& value)
{
    if (value.isInt64())
        return value.asInt64();
    // The bound keeps the cast defined, as 2^63 does not fit a long long. 2.9 gives 2 and -2.9
    // gives -2.
    if (value.isNumeric() && std::abs(value.asDouble()) < 0x1p63)
        return static_cast<long long>(value.asDouble());
    return std::nullopt;
}
