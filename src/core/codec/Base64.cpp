/*
 * Converts bytes to and from Base64 text that uses "-", "_" and "." in place of "+", "/" and "=".
 * The coding itself is left to `KeyTools`; the code here swaps the signs and settles how much of
 * the input counts.
 */
#include "core/codec/Base64.h"

#include "core/codec/KeyTools.h"

#include <algorithm>

namespace tarv {
namespace {

// The two sign lists are paired by position, so their order must agree, with the pad last.
constexpr std::string_view kStandardSigns = "+/=";
constexpr std::wstring_view kOwnSigns = L"-_.";
constexpr wchar_t kPad = kOwnSigns.back();

wchar_t toOwn(char digit)
{
    const std::size_t sign = kStandardSigns.find(digit);
    return sign == std::string_view::npos ? static_cast<unsigned char>(digit) : kOwnSigns[sign];
}

char toStandard(wchar_t digit)
{
    if (const std::size_t sign = kOwnSigns.find(digit); sign != std::wstring_view::npos)
        return kStandardSigns[sign];
    const bool isLetter = (digit >= L'A' && digit <= L'Z') || (digit >= L'a' && digit <= L'z');
    // Any other character becomes "A", the digit of value zero, so the digits after it keep their
    // places.
    return isLetter || (digit >= L'0' && digit <= L'9') ? static_cast<char>(digit) : 'A';
}

} // namespace

int Base64::Encode(const unsigned char* bytes, int length, std::wstring& code)
{
    code.clear();
    for (const char digit : vandrel::KeyTools::encodeBase64(std::string(bytes, bytes + std::max(length, 0))))
        code += toOwn(digit);
    return static_cast<int>(code.size());
}

int Base64::Decode(const std::wstring& code, int length, unsigned char* bytes)
{
    const auto read = std::wstring_view(code).substr(0, static_cast<std::size_t>(std::max(length, 0)));
    const std::size_t pad = read.find(kPad);
    std::string digits;
    // Without a pad only whole groups of four are read, so 10 digits count as 8. With one,
    // everything before it is read and the rest ignored.
    for (const wchar_t digit : read.substr(0, pad == std::wstring_view::npos ? read.size() / 4 * 4 : pad))
        digits += toStandard(digit);
    // A pad gives at least one byte, however few digits come before it in its group.
    while (pad != std::wstring_view::npos && digits.size() % 4 < 2)
        digits += 'A';

    const std::string data = vandrel::KeyTools::decodeBase64(digits);
    // The caller must provide room for the whole result; 8 digits without a pad give 6 bytes.
    std::ranges::copy(data, bytes);
    return static_cast<int>(data.size());
}

} // namespace tarv
