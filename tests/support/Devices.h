#pragma once

#include <ostream>
#include <string>

namespace engine {
class Node;
}

/// A screen's size and a language, for tests of how screens look.
struct Device
{
    int width;
    int height;
    std::string language;
};

/// Such as "1024x768_de_DE".
std::string nameOf(const Device& device);
void PrintTo(const Device& device, std::ostream* out);

/// Every text and button under the node that is shown lies wholly on the screen; `where` names the screen in failures.
void expectOnScreen(engine::Node& node, const std::string& where = {});
