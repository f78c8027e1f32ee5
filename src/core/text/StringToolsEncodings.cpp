#include "core/text/StringTools.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <clocale>
#include <cstdlib>

namespace tarv {
namespace {

/// Gives this thread the UTF-8 locale for as long as it lives.
class Utf8Locale
{
public:
    Utf8Locale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), m_before(uselocale(m_locale)) {}
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale()
    {
        uselocale(m_before);
        if (m_locale)
            freelocale(m_locale);
    }

    bool isAvailable() const { return m_locale != nullptr; }

private:
    locale_t m_locale;
    locale_t m_before;
};

bool hasTopBit(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

} // namespace

std::string StringTools::wstringToString(const std::wstring& text)
{
    std::string bytes(text.size() * MB_LEN_MAX + 1, '\0');
    if (const Utf8Locale locale; locale.isAvailable())
        std::wcstombs(bytes.data(), text.c_str(), bytes.size() - 1);
    return bytes.substr(0, bytes.find('\0'));
}

std::wstring StringTools::stringToWString(const std::string& text)
{
    std::wstring wide(text.size() + 1, L'\0');
    if (const Utf8Locale locale; locale.isAvailable())
        std::mbstowcs(wide.data(), text.c_str(), text.size());
    return wide.substr(0, wide.find(L'\0'));
}

int StringTools::countUTF8(const char* text)
{
    int count = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(rest.front())));
        if (length > rest.size())
            break;
        const bool isSequence = length >= 2 && std::ranges::all_of(rest.substr(1, length - 1), hasTopBit);
        count += isSequence ? static_cast<int>(length) : 0;
        rest.remove_prefix(isSequence ? length : 1);
    }
    return count;
}

int StringTools::countGBK(const char* text)
{
    int count = 0;
    for (std::string_view rest = text; rest.size() > 1;) {
        const auto byte = static_cast<unsigned char>(rest.front());
        const bool isLead = byte >= 0xA1 && byte <= 0xF7;
        count += isLead ? 2 : 0;
        rest.remove_prefix(isLead ? 2 : 1);
    }
    return count;
}

unsigned char StringTools::char_to_hex(unsigned char value)
{
    return static_cast<unsigned char>(value <= 9 ? '0' + value : 'A' + value - 10);
}

} // namespace tarv
