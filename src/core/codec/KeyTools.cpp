#include "core/codec/KeyTools.h"

namespace vandrel {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string KeyTools::encodeBase64(std::string_view text)
{
    std::string code;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        const std::string_view bytes = text.substr(at, 3);
        unsigned group = 0;
        for (std::size_t index = 0; index < 3; ++index)
            group = group << 8 | (index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0u);
        for (std::size_t digit = 0; digit < 4; ++digit)
            code += digit <= bytes.size() ? kAlphabet[group >> (18 - 6 * digit) & 0x3F] : '=';
    }
    return code;
}

std::string KeyTools::decodeBase64(std::string_view code)
{
    std::string text;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : code.substr(0, code.find_first_not_of(kAlphabet))) {
        bits = bits << 6 | kAlphabet.find(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            text += static_cast<char>(bits >> bitCount & 0xFF);
        }
    }
    return text;
}

bool KeyTools::is_base64(unsigned char character)
{
    return kAlphabet.find(static_cast<char>(character)) != std::string_view::npos;
}

std::string KeyTools::encryptXOR(std::string text, std::string_view key)
{
    for (std::size_t index = 0; index < text.size() && !key.empty(); ++index)
        text[index] = xorChar(text[index], key[index % key.size()]);
    return text;
}

} // namespace vandrel
