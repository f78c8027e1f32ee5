#pragma once

#include <array>
#include <string>

/// The scores at which a level gives its three stars, and a fourth at which the bar is full.
class StarThresholds
{
public:
    /// From scores between commas. The last one given stands for those left out.
    void read(const std::string& scores);
    /// For a level that names none.
    void deriveFrom(int cardCount);

    int starsFor(int score) const;
    /// Each threshold is a quarter of the bar.
    float percentFor(int score) const;

private:
    int countReached(int score) const;

    std::array<int, 4> m_arrayStarScore{10000, 20000, 30000, 40000};
};
