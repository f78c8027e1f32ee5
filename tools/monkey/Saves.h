#pragma once

#include <functional>
#include <string>
#include <vector>

/// Plays the real game with random touches, keys and host answers, and checks that it never stops answering them.
namespace monkey {

/// The names of the prepared saves that a run can start from, in a fixed order.
std::vector<std::string> saveNames();

/// A way further in that random touches would seldom find: while `front` is in front, the random player plays the
/// scripted player's line that `line` gives, unless it is empty, in place of one in `oneIn` of its taps on widgets.
struct Errand
{
    std::string front;
    std::function<std::string()> line;
    int oneIn = 3;
};

/// What the random player seeks from that save; most saves seek nothing.
std::vector<Errand> errandsOf(const std::string& save);

/// Writes that save into an empty data folder, in a process of its own, since the game's managers last for one.
/// Throws `drive::Failure` for an unknown name.
void prepareSave(const std::string& name, const std::string& dataFolder, const std::string& contentFolder);

} // namespace monkey
