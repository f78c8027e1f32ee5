/*
 * Reads the command line and chooses between two ways to play. One save with one seed is played in
 * this process, which prints its summary; anything more becomes a list of sessions, each given to
 * a process of its own. Those processes come back through this same main with a single save and
 * seed, and so take the first way. The exit status tells whether all went well.
 */
#include "desktop/CommonOptions.h"
#include "engine/base/Log.h"
#include "monkey/Runs.h"
#include "monkey/Saves.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// The session holds what all sessions share; its save and seed are filled in later from saves and
// seed.
struct Choice
{
    std::vector<std::string> saves;
    std::uint64_t seed = 1;
    int seeds = 1;
    int jobs = 1;
    monkey::SessionPlan session;
};

void describe(CLI::App& app, Choice& choice)
{
    const std::vector<std::string> names = monkey::saveNames();
    // Must come before the options are added, since each copies these defaults when it is created.
    // It makes the help show the initial values.
    app.option_defaults()->always_capture_default();
    app.add_option("--save", choice.saves, "Starts from that save; without one, from each")
        ->check(CLI::IsMember(names));
    app.add_option("--seed", choice.seed, "The first seed");
    app.add_option("--seeds", choice.seeds, "Seeds for each save")->check(CLI::Range(1, 100'000));
    app.add_option("--frames", choice.session.frames, "Frames of random play in each session")
        ->check(CLI::Range(1LL, 1'000'000'000LL));
    app.add_option("--check-every", choice.session.checkEvery,
                   "Frames of play between checks that the game can be left")
        ->check(CLI::Range(1LL, 1'000'000'000LL));
    app.add_option("--jobs", choice.jobs, "Sessions played at once")->check(CLI::Range(1, 64));
    app.add_option("--content", choice.session.content, "Where the game's content is")->check(CLI::ExistingDirectory);
    std::string list;
    for (const std::string& name : names)
        list += " " + name;
    app.footer("Saves:" + list + "\n\nA session that fails is played again by the arguments that its line shows.");
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app("Plays Tablewren with random touches, keys and host answers from prepared saves, and checks that "
                 "nothing crashes, nothing is missing and the game can always be left.",
                 "tablewren-monkey");
    Choice choice;
    describe(app, choice);
    // A value means that the program is to end now with that status.
    if (const std::optional<int> status = desktop::parseCommandLine(app, argc, argv))
        return *status;

    if (choice.saves.empty())
        choice.saves = monkey::saveNames();
    // The test counts saves after the empty list was filled, so leaving out --save leads to
    // several sessions. Started processes depend on this branch: without it each would start
    // another.
    if (choice.saves.size() == 1 && choice.seeds == 1) {
        choice.session.save = choice.saves.front();
        choice.session.seed = choice.seed;
        const monkey::SessionResult result = monkey::playSession(choice.session);
        std::printf("%s\n", monkey::summaryOf(result).c_str());
        return result.fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    monkey::RunsPlan plan{.jobs = choice.jobs};
    // Goes through all saves before the next seed: saves a and b with --seed 5 --seeds 2 give a5,
    // b5, a6, b6.
    for (int seed = 0; seed < choice.seeds; ++seed) {
        for (const std::string& save : choice.saves) {
            monkey::SessionPlan session = choice.session;
            session.save = save;
            session.seed = choice.seed + static_cast<std::uint64_t>(seed);
            plan.sessions.push_back(session);
        }
    }
    return monkey::playSessions(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    // Exceptions from the setup or from starting processes end here as a failed exit status.
    engine::log("%s", failure.what());
    return EXIT_FAILURE;
}
