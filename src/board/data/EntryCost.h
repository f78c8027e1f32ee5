#pragma once

#include <array>

/// The coins it costs to start a level at a single bet. Prices and rewards all over the game are scaled by it.
constexpr int entryCostOfLevel(int level)
{
    constexpr std::array BandEnds = {5, 15, 30, 45, 70, 200, 450};
    constexpr int LevelsPerLateBand = 250;
    constexpr int CoinsPerBand = 500;

    int band = 1;
    for (const int end : BandEnds) {
        if (level <= end)
            return band * CoinsPerBand;
        ++band;
    }
    return (band + (level - BandEnds.back() - 1) / LevelsPerLateBand) * CoinsPerBand;
}
