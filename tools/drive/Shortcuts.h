#pragma once

class UserData;

/// What would take too long to reach by playing.
namespace drive {

/// Makes `stage` the player's newest level, with all tutorials and one-time dialogs behind them.
void advanceTo(UserData& player, int stage);

} // namespace drive
