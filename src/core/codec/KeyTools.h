#pragma once

#include <string>
#include <string_view>

namespace vandrel {

/// Turns byte texts into a form fit for storage and back.
class KeyTools
{
public:
    /// RFC 4648, with the standard alphabet.
    static std::string encodeBase64(std::string_view text);
    /// Stops at the first character that is no Base64 digit.
    static std::string decodeBase64(std::string_view code);
    static bool is_base64(unsigned char character);

    static char xorChar(char a, char b) { return static_cast<char>(a ^ b); }
    /// With the key repeated along the text; an empty key changes nothing. This hides a text but does not protect it.
    static std::string encryptXOR(std::string text, std::string_view key);
    static std::string decryptXOR(std::string text, std::string_view key) { return encryptXOR(std::move(text), key); }
};

} // namespace vandrel
