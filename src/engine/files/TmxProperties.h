#pragma once

#include <map>
#include <string>

namespace engine {

/// The attributes and custom properties of a map object or object group, as one set of named values.
/// An absent value reads as 0, an empty text or false.
class TmxProperties
{
public:
    void set(const std::string& name, std::string value);
    bool has(const std::string& name) const;

    std::string text(const std::string& name) const;

    /// The leading decimal number of the text; a fraction is dropped.
    int integer(const std::string& name) const;

    /// True for any text but "0" and "false", the empty one included.
    bool boolean(const std::string& name) const;

private:
    std::map<std::string, std::string> m_values;
};

} // namespace engine
