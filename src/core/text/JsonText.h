#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarv {

/// The value that a JSON text holds, or nothing when it is broken. Comments are allowed.
std::optional<Json::Value> parseJson(std::string_view text);

/// Nothing also when the value is no object.
std::optional<Json::Value> parseJsonObject(std::string_view text);

/// Copies the value if it is a text, and says whether it was.
bool readText(const Json::Value& value, std::string& field);

/// The value on one line, without blanks, and a line feed.
std::string writeJson(const Json::Value& value);

} // namespace tarv
