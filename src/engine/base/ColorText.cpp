/*
 * Turns hexadecimal colour text into a `Color`, or nothing when the form is wrong.
 */
#include "engine/base/ColorText.h"

#include <charconv>

namespace engine {

std::optional<Color> parseColor(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so the whole text must have been
    // used up.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is made opaque: 0xff8000 becomes 0xff8000ff.
    if (!hasAlpha)
        value = value << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

} // namespace engine
