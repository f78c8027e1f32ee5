#pragma once

#include "drive/Driver.h"
#include "drive/TemporaryDirectory.h"
#include "sweep/Results.h"

#include <span>
#include <vector>

namespace sweep {

struct Plan
{
    std::vector<int> levels;
    int games = 4;
    int jobs = 1;
    bool hasJourney = false;
    std::string shotFolder;
    drive::Options game;
};

/// Shares the levels of a plan among processes, and shows how far they are.
class Sweep
{
public:
    explicit Sweep(Plan plan);

    void run();
    std::span<const LevelResult> levels() const { return m_levels; }
    const JourneyResult& journey() const { return m_journey; }

private:
    /// For a new player, with a data folder of their own.
    drive::Options nextGameOptions();
    void startJourney();
    void startLevelPlayer();
    void playLevels(const drive::Options& options);
    LevelResult* claimLevel();
    bool hasUnclaimedLevels() const;
    void noteEnd(int child, const std::string& mishap);
    void showProgress(int seconds) const;

    Plan m_plan;
    TemporaryDirectory m_folder;
    std::span<LevelResult> m_levels;
    JourneyResult& m_journey;
    int m_journeyChild = 0;
    int m_started = 0;
    int m_running = 0;
};

} // namespace sweep
