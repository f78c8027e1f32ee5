#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>

/// The part of the command line that the game and its scripted player share.
namespace desktop {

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
