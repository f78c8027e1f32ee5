#include "board/data/CommonData.h"
#include "desktop/CommonOptions.h"
#include "engine/base/Log.h"
#include "sweep/Report.h"
#include "sweep/Sweep.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace {

constexpr int kLastLevel = CommonData::m_nMaxLevels.back();

struct Choice
{
    int from = 1;
    int to = kLastLevel;
    int every = 1;
    bool listsLevels = false;

    bool isEverything() const { return from == 1 && to == kLastLevel && every == 1; }
};

void describe(CLI::App& app, Choice& choice, sweep::Plan& plan)
{
    const CLI::Range levels(1, kLastLevel);
    app.option_defaults()->always_capture_default();
    app.add_option("--from", choice.from, "The first level")->check(levels);
    app.add_option("--to", choice.to, "The last level")->check(levels);
    app.add_option("--every", choice.every, "Plays only every Nth level")->check(levels);
    app.add_option("--games", plan.games, "Games for each level")->check(CLI::Range(1, 1000));
    app.add_option("--jobs", plan.jobs, "Games played at once")->check(CLI::Range(1, 1024));
    app.add_flag("--each", choice.listsLevels, "Prints a row for each level");
    app.add_flag("--journey", plan.hasJourney, "Takes a new player to level 50, as a sweep of all levels always does");
    app.add_option("--seed", plan.game.seed, "Seeds the new player's games");
    app.add_option("--shots", plan.shotFolder, "Leaves a picture of each level there")->check(CLI::ExistingDirectory);
    app.add_option("--content", plan.game.content, "Where the game's content is")->check(CLI::ExistingDirectory);
}

bool report(const sweep::Sweep& sweep, const Choice& choice, bool hasJourney)
{
    if (choice.listsLevels)
        printEachLevel(sweep.levels());
    printBlocks(sweep.levels());
    bool isGood = judgeFaults(sweep.levels());
    isGood &= judgeWinnability(sweep.levels());
    if (choice.isEverything())
        isGood &= judgeWinRates(sweep.levels());
    if (hasJourney)
        isGood &= judgeJourney(sweep.journey());
    return isGood;
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app("Plays the levels in the real game with the greedy player, and says whether they are fair.",
                 "tablewren-sweep");
    Choice choice;
    sweep::Plan plan;
    plan.jobs = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    plan.game.seed = 1;
    describe(app, choice, plan);
    if (const std::optional<int> status = desktop::parseCommandLine(app, argc, argv))
        return *status;

    for (int level = choice.from; level <= std::max(choice.from, choice.to); level += choice.every)
        plan.levels.push_back(level);
    plan.hasJourney |= choice.isEverything();
    sweep::Sweep sweep(plan);
    sweep.run();
    return report(sweep, choice, plan.hasJourney) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    engine::log("%s", failure.what());
    return EXIT_FAILURE;
}
