#pragma once

#include <string>

namespace engine {

class Widget;

/// Builds a new tree of widgets from a layout file (see docs/content-formats.md), loading the sheets it names. Each
/// file is parsed once. A missing or malformed layout gives null and a line in the log.
///
/// The widgets of a layout hand their opacity down, so that fading one fades all that it holds.
Widget* loadLayout(const std::string& file);

/// The same from a text, of which nothing is kept. `name` is only for the log.
Widget* parseLayout(std::string_view text, const std::string& name);

} // namespace engine
