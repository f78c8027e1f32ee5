#pragma once

#include <string>
#include <vector>

/// Plays the real game with random touches, keys and host answers, and checks that it never stops answering them.
namespace monkey {

/// The names of the prepared saves that a run can start from, in a fixed order.
std::vector<std::string> saveNames();

/// Writes that save into an empty data folder, in a process of its own, since the game's managers last for one.
/// Throws `drive::Failure` for an unknown name.
void prepareSave(const std::string& name, const std::string& dataFolder, const std::string& contentFolder);

} // namespace monkey
