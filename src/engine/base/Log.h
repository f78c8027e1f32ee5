#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the platform log, which on the desktop is standard error. Safe on any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Logs that the game asked for a file, frame, widget, text key or sound that does not exist, and remembers it.
/// The game carries on without the thing; development tools treat any such report as a failure.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported missing since the last call, as "kind name".
std::vector<std::string> takeMissingReports();

} // namespace engine
