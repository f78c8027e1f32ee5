#include "sweep/Report.h"

#include "sweep/Journey.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace sweep {
namespace {

constexpr int kBlockSize = 250;
constexpr double kLeastEasyWinRate = 90;
constexpr double kLeastWinRate = 45;
constexpr double kMostWinRate = 80;

/// The results of a stretch of levels. Each level weighs the same, however often it was played.
struct Block
{
    int first = 0;
    int last = 0;
    int levels = 0;
    int games = 0;
    double winShares = 0;
    std::array<int, 4> wins{};

    void add(const LevelResult& result)
    {
        ++levels;
        games += result.games;
        winShares += std::reduce(result.wins.begin(), result.wins.end()) / std::max<double>(result.games, 1);
        std::ranges::transform(wins, result.wins, wins.begin(), std::plus());
    }
    double winRate() const { return 100 * winShares / levels; }
    double shareWith(int stars) const
    {
        return 100.0 * wins[stars] / std::max(std::reduce(wins.begin(), wins.end()), 1);
    }
};

Block blockOf(LevelResults results, int first, int last)
{
    Block block{first, last};
    for (const LevelResult& result : results)
        if (result.level >= first && result.level <= last)
            block.add(result);
    return block;
}

std::vector<Block> blocksOf(LevelResults results)
{
    const int lastLevel = results.back().level;
    std::vector<Block> blocks;
    for (int first = 1; first <= lastLevel; first += kBlockSize)
        blocks.push_back(blockOf(results, first, std::min(first + kBlockSize - 1, lastLevel)));
    return blocks;
}

void printHeading()
{
    std::puts("     levels   games    won   wins by stars: 0     1     2     3");
}

void printRow(const Block& block)
{
    if (block.levels > 0)
        std::printf("%5d-%-5d %7d %5.1f%% %17.0f%% %4.0f%% %4.0f%% %4.0f%%\n", block.first, block.last, block.games,
                    block.winRate(), block.shareWith(0), block.shareWith(1), block.shareWith(2), block.shareWith(3));
}

bool verdict(bool isGood, const std::string& claim)
{
    std::printf("%s  %s\n", isGood ? "yes" : "NO ", claim.c_str());
    return isGood;
}

} // namespace

void printEachLevel(LevelResults results)
{
    printHeading();
    for (const LevelResult& result : results)
        printRow(blockOf({&result, 1}, result.level, result.level));
    std::puts("");
}

void printBlocks(LevelResults results)
{
    printHeading();
    printRow(blockOf(results, 1, kLastEasyLevel));
    std::ranges::for_each(blocksOf(results), printRow);
    std::puts("");
}

bool judgeFaults(LevelResults results)
{
    bool isSound = true;
    for (const LevelResult& result : results) {
        if (result.fault)
            std::printf("     level %d, seed %d: %s\n", result.level, result.seed, result.fault.text.data());
        isSound &= !result.fault;
    }
    return verdict(isSound, "No game crashed, got stuck or missed content.");
}

bool judgeWinnability(LevelResults results)
{
    bool isWinnable = true;
    int mostSeeds = 0;
    for (const LevelResult& result : results) {
        if (result.winningSeed == 0 && !result.fault)
            std::printf("     level %d was lost %d times\n", result.level, result.seed);
        isWinnable &= result.winningSeed > 0;
        mostSeeds = std::max(mostSeeds, result.winningSeed);
    }
    return verdict(isWinnable && mostSeeds <= kSeedsToWin,
                   "With bought cards, each of the " + std::to_string(results.size()) +
                       " levels is won within ten seeds (the hardest took " + std::to_string(mostSeeds) + ").");
}

bool judgeWinRates(LevelResults results)
{
    const auto isFair = [](const Block& block) {
        return block.winRate() >= kLeastWinRate && block.winRate() <= kMostWinRate;
    };
    const bool startsEasy = verdict(blockOf(results, 1, kLastEasyLevel).winRate() >= kLeastEasyWinRate,
                                    "Without paid help, at least 90% of the games on levels 1 to 10 are won.");
    return verdict(std::ranges::all_of(blocksOf(results), isFair), "So are 45 to 80% in every block of 250 levels.") &&
           startsEasy;
}

bool judgeJourney(const JourneyResult& journey)
{
    std::printf("     new player: level %d after %d games and %d harvests, with %lld coins. %s\n", journey.level,
                journey.games, journey.harvests, journey.coins, journey.fault.text.data());
    return verdict(!journey.fault && journey.level >= Journey::kGoal && journey.harvests <= Journey::kMostHarvests,
                   "A new player reaches level 50 without the store, on at most ten harvests.");
}

} // namespace sweep
