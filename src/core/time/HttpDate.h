#pragma once

#include <optional>
#include <string_view>

namespace tarv {

/// The timestamp in the "Date" line of an HTTP answer's headers. Nothing when the line is absent or garbled.
std::optional<long long> readHttpDate(std::string_view headers);

} // namespace tarv
