#include "core/text/StringTools.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace tarv {

namespace {

constexpr std::size_t FormatBufferSize = 10240;
constexpr int DigitsPerGroup = 3;

struct ShortUnit
{
    const char* suffix;
    float tenthsPerOne;
};

ShortUnit shortUnitFor(unsigned long long magnitude)
{
    if (magnitude < 1'000'000)
        return {"K", 0.01f};
    if (magnitude < 1'000'000'000)
        return {"M", 0.00001f};
    return {"KM", 0.00000001f};
}

} // namespace

std::string StringTools::format(const char* format, ...)
{
    char buffer[FormatBufferSize];
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return written < 0 ? "" : buffer;
}

std::string StringTools::toString(int value)
{
    return std::to_string(value);
}

std::string StringTools::toString(unsigned value)
{
    return std::to_string(value);
}

std::string StringTools::toString(long value)
{
    return std::to_string(value);
}

std::string StringTools::toString(long long value)
{
    return std::to_string(value);
}

std::string StringTools::toString(unsigned long value)
{
    return std::to_string(value);
}

std::string StringTools::toString(float value)
{
    return format("%f", value);
}

std::string StringTools::toString(double value)
{
    return format("%f", value);
}

std::string StringTools::toString(const char* bytes, int length)
{
    return bytes && length > 0 ? std::string(bytes, length) : std::string();
}

std::string StringTools::toString(const unsigned char* bytes, int length)
{
    return toString(reinterpret_cast<const char*>(bytes), length);
}

void StringTools::toThousandPlaceString(std::string& number)
{
    const int firstDigit = number.starts_with('-') ? 1 : 0;
    for (int at = getStringCount(number) - DigitsPerGroup; at > firstDigit; at -= DigitsPerGroup)
        number.insert(at, 1, ',');
}

std::string StringTools::toThousandPlaceString(int value)
{
    return toThousandPlaceString(static_cast<long long>(value));
}

std::string StringTools::toThousandPlaceString(long value)
{
    return toThousandPlaceString(static_cast<long long>(value));
}

std::string StringTools::toThousandPlaceString(long long value)
{
    std::string number = toString(value);
    toThousandPlaceString(number);
    return number;
}

std::string StringTools::toScienceString(long long value, int decimals)
{
    const auto bits = static_cast<unsigned long long>(value);
    const unsigned long long magnitude = value < 0 ? 0 - bits : bits;
    if (magnitude < 1000)
        return toString(value);

    const ShortUnit unit = shortUnitFor(magnitude);
    const float shortened = std::trunc(static_cast<float>(magnitude) * unit.tenthsPerOne) * 0.1f;
    return format("%.*f%s", decimals, value < 0 ? -shortened : shortened, unit.suffix);
}

int StringTools::toInt(const std::string& text)
{
    return static_cast<int>(toLongLong(text));
}

long StringTools::toLong(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

long long StringTools::toLongLong(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

float StringTools::toFloat(const std::string& text)
{
    return static_cast<float>(toDouble(text));
}

double StringTools::toDouble(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

float StringTools::stringToPerceFloat(const std::string& text)
{
    const std::size_t percentSign = text.find('%');
    if (percentSign == std::string::npos)
        return toFloat(text);
    return toFloat(std::string(text).erase(percentSign, 1)) / 100;
}

bool StringTools::isCanToNum(std::string_view text)
{
    return !text.empty() && text.front() != '.' && text.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(text, '.') <= 1;
}

} // namespace tarv
