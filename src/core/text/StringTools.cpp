#include "core/text/StringTools.h"

#include <algorithm>
#include <compare>

namespace tarv {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

std::string shiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (char& byte : shifted)
        if (byte >= fromA && byte <= fromA + ('z' - 'a'))
            byte = static_cast<char>(byte - fromA + toA);
    return shifted;
}

int compareSignedBytes(const std::string& a, const std::string& b)
{
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                              [](signed char x, signed char y) { return x <=> y; });
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

template <typename Number>
std::deque<Number> convertEach(const StringTools::Texts& texts, Number (*convert)(const std::string&))
{
    std::deque<Number> numbers;
    for (const std::string& text : texts)
        numbers.push_back(convert(text));
    return numbers;
}

bool toBool(const std::string& text)
{
    return StringTools::toInt(text) != 0;
}

} // namespace

std::string StringTools::toLowerString(std::string_view text)
{
    return shiftLetters(text, 'A', 'a');
}

std::string StringTools::toLuUpperString(std::string_view text)
{
    return shiftLetters(text, 'a', 'A');
}

int StringTools::getStringCount(std::string_view text)
{
    return static_cast<int>(text.size());
}

int StringTools::compare(std::string_view a, std::string_view b, bool ignoreCase)
{
    return ignoreCase ? compareSignedBytes(toLowerString(a), toLowerString(b)) : a.compare(b);
}

bool StringTools::isEqual(std::string_view a, std::string_view b, bool ignoreCase)
{
    return compare(a, b, ignoreCase) == 0;
}

int StringTools::find(std::string_view text, std::string_view part, bool ignoreCase)
{
    const std::size_t position = ignoreCase ? toLowerString(text).find(toLowerString(part)) : text.find(part);
    return position == NotFound ? -1 : static_cast<int>(position);
}

bool StringTools::isContain(std::string_view text, std::string_view part, bool ignoreCase)
{
    return find(text, part, ignoreCase) != -1;
}

StringTools::Texts StringTools::split(std::string_view text, std::string_view separator)
{
    Texts pieces;
    while (!text.empty()) {
        const std::size_t end = separator.empty() ? NotFound : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end == NotFound ? text.size() : end + separator.size());
    }
    return pieces;
}

StringTools::Texts StringTools::splitLines(std::string_view text)
{
    Texts lines = split(text, "\n");
    for (std::string& line : lines)
        std::erase(line, '\r');
    return lines;
}

std::deque<int> StringTools::splitToIntArray(std::string_view text, std::string_view separator)
{
    return toIntArray(split(text, separator));
}

std::deque<float> StringTools::splitToFloatArray(std::string_view text, std::string_view separator)
{
    return toFloatArray(split(text, separator));
}

std::deque<double> StringTools::splitToDoubleArray(std::string_view text, std::string_view separator)
{
    return toDoubleArray(split(text, separator));
}

std::deque<long> StringTools::splitToLongArray(std::string_view text, std::string_view separator)
{
    return toLongArray(split(text, separator));
}

std::deque<long long> StringTools::splitToLongLongArray(std::string_view text, std::string_view separator)
{
    return toLongLongArray(split(text, separator));
}

std::deque<bool> StringTools::splitToBoolArray(std::string_view text, std::string_view separator)
{
    return toBoolArray(split(text, separator));
}

std::deque<int> StringTools::toIntArray(const Texts& texts)
{
    return convertEach(texts, toInt);
}

std::deque<float> StringTools::toFloatArray(const Texts& texts)
{
    return convertEach(texts, toFloat);
}

std::deque<double> StringTools::toDoubleArray(const Texts& texts)
{
    return convertEach(texts, toDouble);
}

std::deque<long> StringTools::toLongArray(const Texts& texts)
{
    return convertEach(texts, toLong);
}

std::deque<long long> StringTools::toLongLongArray(const Texts& texts)
{
    return convertEach(texts, toLongLong);
}

std::deque<bool> StringTools::toBoolArray(const Texts& texts)
{
    return convertEach(texts, toBool);
}

std::string StringTools::trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == NotFound)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string StringTools::replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    if (from.empty())
        return result;
    for (std::size_t at = result.find(from); at != NotFound; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

std::string StringTools::removeString(std::string_view text, std::string_view part)
{
    return replace(text, part, "");
}

} // namespace tarv
