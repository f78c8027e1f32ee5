#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace monkey {

/// The random draws of a run. Drawn by hand from the generator, whose sequence is fixed by the standard, so that a
/// seed gives the same run with any library.
class Chance
{
public:
    explicit Chance(std::uint64_t seed) : m_generator(seed) {}

    /// From 0 to count - 1; count must be positive.
    int below(int count) { return static_cast<int>(m_generator() % static_cast<std::uint64_t>(count)); }
    /// From 0 up to 1, not reaching it.
    float fraction() { return static_cast<float>(m_generator() >> 40) / static_cast<float>(1 << 24); }
    float between(float low, float high) { return low + (high - low) * fraction(); }
    template <typename T>
    const T& pick(std::span<const T> choices)
    {
        return choices[static_cast<std::size_t>(below(static_cast<int>(choices.size())))];
    }

private:
    std::mt19937_64 m_generator;
};

} // namespace monkey
