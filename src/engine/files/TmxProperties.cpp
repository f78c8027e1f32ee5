/*
 * Keeps named texts in a map and converts them on each read; setting a name again replaces its
 * value.
 */
#include "engine/files/TmxProperties.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace engine {

void TmxProperties::set(const std::string& name, std::string value)
{
    m_values[name] = std::move(value);
}

bool TmxProperties::has(const std::string& name) const
{
    return m_values.contains(name);
}

std::string TmxProperties::text(const std::string& name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? found->second : std::string();
}

int TmxProperties::integer(const std::string& name) const
{
    // Text without a leading number gives 0; "3000000000" stops at INT_MAX.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text(name).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

bool TmxProperties::boolean(const std::string& name) const
{
    // Without has, an absent value would read as an empty text and so as true.
    return has(name) && text(name) != "0" && text(name) != "false";
}

} // namespace engine
