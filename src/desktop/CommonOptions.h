#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>

/// The parts of the command line that the game and its tools share.
namespace desktop {

/// The status with which command-line programs commonly refuse arguments that they cannot read.
constexpr int kUsageError = 2;

/// Reads the command line into what `app` describes. When the program is to end at once, returns its status: 0 after
/// the help or the version, `kUsageError` after arguments that it cannot read, which have been named on stderr.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
}

inline void addFolderOptions(CLI::App& app, std::string& data, std::string& content)
{
    app.add_option("--data", data, "Where the saved game is kept")->type_name("DIR")->capture_default_str();
    app.add_option("--content", content, "Where the game's content is")->type_name("DIR")->capture_default_str();
}

inline void addSizeOption(CLI::App& app, int& width, int& height)
{
    const auto read = [&](const std::string& text) {
        const auto isFair = [](int pixels) { return pixels >= 180 && pixels <= 8192; };
        char rest = 0;
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !isFair(width) || !isFair(height))
            throw CLI::ValidationError("--size", "expected WxH, each from 180 to 8192, as in 1280x720");
    };
    app.add_option_function<std::string>("--size", read, "The picture's size in pixels")
        ->type_name("WxH")
        ->default_str(std::to_string(width) + "x" + std::to_string(height));
}

} // namespace desktop
