#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>

namespace engine {

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

} // namespace engine
