/*
 * Reads a command's arguments from one line, split at whitespace. Each reader takes words off the
 * front, so the order of calls is the order of the arguments, and a missing or unfit word throws
 * Failure.
 */
#include "drive/Arguments.h"

#include "drive/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace drive {
namespace {

constexpr double kLargestNumber = 1e9;

template <typename Number>
Number parse(const std::string& word, const char* kind)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word: "12x" fails, as does "1.5" for an int. The range test
    // is negated so that NaN, for which every comparison is false, fails too.
    if (error != std::errc{} || end != word.data() + word.size() ||
        !(std::abs(static_cast<double>(value)) <= kLargestNumber))
        throw Failure(word + " is not " + kind);
    return value;
}

} // namespace

Arguments::Arguments(const std::string& line)
{
    std::istringstream words(line);
    m_words.assign(std::istream_iterator<std::string>(words), {});
}

std::string Arguments::word()
{
    if (m_words.empty())
        throw Failure("An argument is missing");
    std::string first = std::move(m_words.front());
    m_words.pop_front();
    return first;
}

int Arguments::integer()
{
    return parse<int>(word(), "a whole number");
}

float Arguments::number()
{
    return parse<float>(word(), "a number");
}

float Arguments::seconds()
{
    const float value = number();
    if (value < 0)
        throw Failure("Time does not run backwards");
    return value;
}

engine::Vec2 Arguments::point()
{
    // Braces evaluate from left to right, so the first word becomes x.
    return {number(), number()};
}

// Returns the position in the list: "off" among {"on", "off"} gives 1.
int Arguments::choice(std::initializer_list<std::string_view> choices)
{
    const std::string chosen = word();
    const auto found = std::ranges::find(choices, chosen);
    if (found == choices.end())
        throw Failure(chosen + " is not one of the choices");
    return static_cast<int>(found - choices.begin());
}

} // namespace drive
