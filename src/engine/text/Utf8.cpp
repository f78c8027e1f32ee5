/*
 * Decodes UTF-8 by taking one character at a time off the front of a view until it is empty.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int leadingOnes(char byte)
{
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t takeCharacter(std::string_view& text)
{
    const int length = leadingOnes(text.front());
    // The mask drops the length bits: 0xE2 has three leading ones, which leaves the low four bits.
    // ASCII has none and keeps all seven.
    char32_t character = text.front() & (0x7f >> length);
    text.remove_prefix(1);
    // A single leading one marks a continuation byte without a start.
    if (length == 1 || length > 4)
        return kReplacement;
    for (int taken = 1; taken < length; ++taken) {
        // The unexpected byte is left in the view, so the next character starts from it.
        if (text.empty() || leadingOnes(text.front()) != 1)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

} // namespace engine
