/*
 * Reads the command line, sets up folders, window, audio and host in that order, launches the game
 * and runs its window. A failure to open the window or to launch gives a failing exit status, and
 * so does an exception, which is logged first.
 */
#include "core/time/TimeTools.h"
#include "desktop/CommonOptions.h"
#include "desktop/Folders.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/TroubleWatch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/window/Window.h"
#include "framework/app/GameApplication.h"

using namespace desktop;
using namespace engine;

namespace {

struct Options
{
    std::string data = defaultDataFolder();
    std::string content = defaultContentFolder();
    WindowOptions window{.title = GameApplication::kTitle};
    std::vector<std::string> timeHosts;
};

// The parser writes through references to these fields, so the options must outlive the parsing.
void describe(CLI::App& app, Options& options)
{
    addFolderOptions(app, options.data, options.content);
    addSizeOption(app, options.window.width, options.window.height);
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--time-host", options.timeHosts, "A web site to ask for the time; a second is the fall-back")
        ->type_name("URL")
        ->expected(1, 2);
    app.set_version_flag("--version", "Tablewren " TABLEWREN_VERSION);
}

bool play(const Options& options)
{
    openFolders(options.content, options.data);
    // With a single host given, front and back are the same element, so it also serves as its own
    // fall-back.
    if (!options.timeHosts.empty())
        tarv::TimeTools::setNetTimeHosts(options.timeHosts.front(), options.timeHosts.back());

    // Locals are destroyed in reverse order: the watch goes first, then the window, and last the
    // game that the window was opened with.
    GameApplication game;
    const auto window = Window::open(game, options.window);
    if (!window)
        return false;
    Audio::shared().setDevice(MixerAudioDevice::open());
    DesktopHost::install(DesktopHost::systemLanguage());
    const TroubleWatch troubleWatch;
    if (!game.launch())
        return false;

    window->run();
    // The stage is emptied while the game and the window still exist, rather than after they are
    // gone.
    stage().clear();
    return true;
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app("Tablewren, a card-clearing patience game on a farm.", "tablewren");
    Options options;
    describe(app, options);
    if (const std::optional<int> status = desktop::parseCommandLine(app, argc, argv))
        return *status;
    return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    engine::log("%s", failure.what());
    return EXIT_FAILURE;
}
