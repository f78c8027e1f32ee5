#pragma once

#include <json/value.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

/// Reads the members of a stored JSON object without trusting them. One that is absent, of another type or out of range
/// leaves its field as it was and gives false; a value that is no object has no members.
class JsonFields
{
public:
    /// No play reaches this, and a count that is cut down to it has room to go on.
    static constexpr int LargestCount = 1'000'000'000;
    static int withRoomToCount(int stored) { return std::clamp(stored, -LargestCount, LargestCount); }

    explicit JsonFields(const Json::Value& object) : m_object(object) {}
    JsonFields(Json::Value&&) = delete;

    /// Null when absent.
    const Json::Value& operator[](const std::string& key) const;
    /// In ascending order.
    Json::Value::Members keys() const;

    bool flag(const std::string& key, bool& field) const;
    bool text(const std::string& key, std::string& field) const;
    bool real(const std::string& key, double& field) const;

    /// Takes any number and drops its fraction. An enumeration needs both bounds.
    template <typename T>
    bool number(const std::string& key, T& field, std::type_identity_t<T> least = std::numeric_limits<T>::min(),
                std::type_identity_t<T> most = std::numeric_limits<T>::max()) const
    {
        const std::optional<long long> value = wholePart((*this)[key]);
        if (!value || *value < static_cast<long long>(least) || *value > static_cast<long long>(most))
            return false;
        field = static_cast<T>(*value);
        return true;
    }

    /// Takes only a number without a fraction.
    template <typename T, typename... Bounds>
    bool integer(const std::string& key, T& field, Bounds... bounds) const
    {
        return (*this)[key].isInt64() && number(key, field, bounds...);
    }

private:
    static std::optional<long long> wholePart(const Json::Value& value);

    const Json::Value& m_object;
};
