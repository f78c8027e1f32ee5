/*
 * Reads typed values out of one JSON object. find() tells an absent key from a present one, and
 * require() names the key in the error it throws. The richer readers build on the simple ones:
 * size() on point(), point() on numbers(), numbers() on array(). A LayoutObject only points at its
 * JSON value, so the document must outlive each one made from it.
 */
#include "engine/ui/LayoutObject.h"

#include "engine/base/ColorText.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Keeps every number within an int, and finite as a float.
constexpr double kLargestNumber = 2e9;

void require(bool condition, std::string_view key, std::string_view what)
{
    if (!condition)
        throw std::runtime_error('"' + std::string(key) + "\" must be " + std::string(what));
}

double toNumber(const Json::Value& value, std::string_view key)
{
    // The limit lets integer() cast without overflow; NaN fails the comparison and is refused as
    // well.
    require(value.isNumeric() && std::abs(value.asDouble()) <= kLargestNumber, key, "a number of a sensible size");
    return value.asDouble();
}

std::string toText(const Json::Value& value, std::string_view key)
{
    require(value.isString(), key, "a text");
    return value.asString();
}

} // namespace

LayoutObject::LayoutObject(const Json::Value& value) : m_value(&value)
{
    if (!value.isObject())
        throw std::runtime_error("an object was expected");
}

const Json::Value* LayoutObject::find(std::string_view key) const
{
    return m_value->find(key.data(), key.data() + key.size());
}

const Json::Value& LayoutObject::array(std::string_view key) const
{
    const Json::Value* value = find(key);
    require(!value || value->isArray(), key, "an array");
    // The null value has no elements, so callers can loop over an absent key as over an empty
    // array.
    return value ? *value : Json::Value::nullSingleton();
}

bool LayoutObject::flag(std::string_view key, bool fallback) const
{
    const Json::Value* value = find(key);
    require(!value || value->isBool(), key, "true or false");
    return value ? value->asBool() : fallback;
}

double LayoutObject::number(std::string_view key, double fallback) const
{
    const Json::Value* value = find(key);
    return value ? toNumber(*value, key) : fallback;
}

std::string LayoutObject::text(std::string_view key) const
{
    const Json::Value* value = find(key);
    return value ? toText(*value, key) : "";
}

Color LayoutObject::color(std::string_view key, Color fallback) const
{
    if (!has(key))
        return fallback;
    const std::optional<Color> color = parseColor(text(key));
    require(color.has_value(), key, "a colour");
    return *color;
}

Picture LayoutObject::picture(std::string_view key) const
{
    const std::string name = text(key);
    // "#ok.png" names the frame "ok.png", and "ok.png" a file; an absent key gives a file with an
    // empty name.
    return name.starts_with('#') ? Picture::frame(name.substr(1)) : Picture::file(name);
}

Vec2 LayoutObject::point(std::string_view key, Vec2 fallback) const
{
    // Asked first because numbers() would turn an absent key into zeros, and a scale would then be
    // 0 instead of 1.
    if (!has(key))
        return fallback;
    const std::vector<float> pair = numbers(key, 2);
    return {pair[0], pair[1]};
}

Size LayoutObject::size(std::string_view key) const
{
    const Vec2 extent = point(key);
    require(extent.x >= 0 && extent.y >= 0, key, "a size");
    return {extent.x, extent.y};
}

std::vector<float> LayoutObject::numbers(std::string_view key, unsigned count) const
{
    const Json::Value& values = array(key);
    // For a count of 4, an absent key leaves four zeros, while [] or [1, 2] throws.
    require(values.isNull() || values.size() == count, key, std::to_string(count) + " numbers");
    std::vector<float> result(count);
    for (unsigned i = 0; i < values.size(); ++i)
        result[i] = static_cast<float>(toNumber(values[i], key));
    return result;
}

std::vector<std::string> LayoutObject::texts(std::string_view key) const
{
    std::vector<std::string> result;
    for (const Json::Value& value : array(key))
        result.push_back(toText(value, key));
    return result;
}

std::optional<LayoutObject> LayoutObject::object(std::string_view key) const
{
    const Json::Value* value = find(key);
    // A value that is no object throws in the constructor instead of counting as absent.
    return value ? std::optional(LayoutObject(*value)) : std::nullopt;
}

std::vector<LayoutObject> LayoutObject::objects(std::string_view key) const
{
    std::vector<LayoutObject> result;
    for (const Json::Value& value : array(key))
        result.emplace_back(value);
    return result;
}

int LayoutObject::indexOfWord(std::string_view key, std::initializer_list<std::string_view> words) const
{
    const auto* found = std::ranges::find(words, text(key));
    // Without this check an unknown word would give an index one past the last word.
    require(found != words.end(), key, "one of its known words");
    return static_cast<int>(found - words.begin());
}

} // namespace engine
