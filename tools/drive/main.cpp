/*
 * Runs the game from a script on standard input and turns the outcome into an exit status. Options
 * are parsed first, then the driver is launched with them, and runScript handles the lines until
 * it is done.
 */
#include "desktop/CommonOptions.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "drive/TemporaryDirectory.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <iostream>

namespace {

void describe(CLI::App& app, drive::Options& options)
{
    desktop::addFolderOptions(app, options.data, options.content);
    desktop::addSizeOption(app, options.width, options.height);
    app.add_option("--seed", options.seed, "Seeds the game's random draws")->type_name("N");
    app.add_option("--time", options.time, "Where the virtual clock starts")
        ->type_name("UNIX_MS")
        ->capture_default_str();
    app.add_flag("--offline", options.offline, "The network time cannot be had");
    app.footer("Without --data a new player starts and nothing is kept.\n\nCommands:\n" + drive::listCommands());
}

} // namespace

// The try covers the whole body, so the driver and the temporary folder are already destroyed when
// the handler logs the failure.
int main(int argc, char** argv)
try {
    CLI::App app("Plays Tablewren off screen by a script on standard input, and answers each line in JSON.",
                 "tablewren-drive");
    drive::Options options;
    describe(app, options);
    // A status means that the program ends here, before anything is launched.
    if (const std::optional<int> status = desktop::parseCommandLine(app, argc, argv))
        return *status;

    // Declared before the driver and so destroyed after it: the folder must outlast the game that
    // uses it.
    std::optional<TemporaryDirectory> scratch;
    if (options.data.empty())
        options.data = scratch.emplace().path();
    drive::Driver driver;
    driver.launch(options);
    return drive::runScript(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    engine::log("%s", failure.what());
    return EXIT_FAILURE;
}
