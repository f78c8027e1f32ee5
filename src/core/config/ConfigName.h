#pragma once

#include <string>

namespace tarv {

/// The name of a table or a field. A number stands for its decimal text.
struct ConfigName
{
    ConfigName(const char* name) : text(name) {}
    ConfigName(std::string name) : text(std::move(name)) {}
    ConfigName(int number) : text(std::to_string(number)) {}

    std::string text;
};

} // namespace tarv
