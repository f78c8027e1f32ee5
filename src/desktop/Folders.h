#pragma once

#include <string>

namespace desktop {

/// "content" beside the executable.
std::string defaultContentFolder();

/// "tablewren" in the user's data home; empty when the environment names neither that nor a home.
std::string defaultDataFolder();

/// Points the engine at the two folders and claims the data folder for the rest of the process, so that two games
/// never write the same save. Throws a `std::runtime_error` that tells the player in one line what is wrong.
void openFolders(const std::string& content, const std::string& data);

} // namespace desktop
