#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarv {

/// The object that a JSON text holds, or nothing when it is broken or holds anything else. Comments are allowed.
std::optional<Json::Value> parseJsonObject(std::string_view text);

/// The value on one line, without blanks, and a line feed.
std::string writeJson(const Json::Value& value);

} // namespace tarv
