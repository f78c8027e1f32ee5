#pragma once

#include <string>

namespace engine {

/// Names what a widget shows: a frame of a loaded sheet, or an image file. An empty name is no picture.
struct Picture
{
    std::string name;
    bool isFrame = false;

    static Picture frame(std::string name) { return {std::move(name), true}; }
    static Picture file(std::string name) { return {std::move(name), false}; }
};

} // namespace engine
