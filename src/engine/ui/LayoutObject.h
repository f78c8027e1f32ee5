#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Picture.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace engine {

/// One JSON object of a layout, read with its types checked. An absent key gives the fallback; a value of the wrong
/// kind throws `std::runtime_error`, which `loadLayout` turns into a log line.
class LayoutObject
{
public:
    explicit LayoutObject(const Json::Value& value);

    bool has(std::string_view key) const { return find(key) != nullptr; }

    bool flag(std::string_view key, bool fallback = false) const;
    double number(std::string_view key, double fallback = 0) const;
    int integer(std::string_view key, int fallback = 0) const { return static_cast<int>(number(key, fallback)); }
    std::string text(std::string_view key) const;
    Color color(std::string_view key, Color fallback) const;
    Picture picture(std::string_view key) const;
    Vec2 point(std::string_view key, Vec2 fallback = {}) const;
    Size size(std::string_view key) const;
    /// Exactly that many; zeros if the key is absent.
    std::vector<float> numbers(std::string_view key, unsigned count) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::optional<LayoutObject> object(std::string_view key) const;
    std::vector<LayoutObject> objects(std::string_view key) const;

    /// `words` names the enumerators in their order.
    template <typename Enum>
    Enum choice(std::string_view key, std::initializer_list<std::string_view> words, Enum fallback = {}) const
    {
        return has(key) ? static_cast<Enum>(indexOfWord(key, words)) : fallback;
    }

private:
    const Json::Value* find(std::string_view key) const;
    const Json::Value& array(std::string_view key) const;
    int indexOfWord(std::string_view key, std::initializer_list<std::string_view> words) const;

    const Json::Value* m_value;
};

} // namespace engine
