#pragma once

#include "sweep/Results.h"

#include <span>

/// Prints what the sweep found. Each verdict returns whether it is good.
namespace sweep {

using LevelResults = std::span<const LevelResult>;

void printEachLevel(LevelResults results);
void printBlocks(LevelResults results);

bool judgeFaults(LevelResults results);
bool judgeWinnability(LevelResults results);
/// Needs the results of all levels.
bool judgeWinRates(LevelResults results);
bool judgeJourney(const JourneyResult& journey);

} // namespace sweep
