#pragma once

#include "engine/base/Geometry.h"

#include <deque>
#include <string>

namespace drive {

/// The words of a script line, taken one by one. A word that is absent or of the wrong kind is a `Failure`.
class Arguments
{
public:
    explicit Arguments(const std::string& line);

    std::size_t count() const { return m_words.size(); }

    std::string word();
    int integer();
    /// A length of time, which cannot be negative.
    float seconds();
    float secondsOr(float fallback) { return m_words.empty() ? fallback : seconds(); }
    engine::Vec2 point();
    /// The position of the word among the choices.
    int choice(std::initializer_list<std::string_view> choices);

private:
    float number();

    std::deque<std::string> m_words;
};

} // namespace drive
