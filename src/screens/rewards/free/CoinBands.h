#pragma once

#include <array>

/// What the coin pick can pay: five ranges from a tenth of its top amount up to all of it, the low ones the likeliest.
class CoinBands
{
public:
    struct Range
    {
        int low = 0;
        int high = 0;
    };

    /// The top amount at the player's present stage.
    static int mostCoins();

    explicit CoinBands(int most);

    /// The range for a roll from 0 to 99.
    Range rangeOf(int roll) const;
    int draw() const;

private:
    std::array<int, 6> m_nBounds{};
};
