#pragma once

#include "drive/Driver.h"
#include "sweep/Results.h"

namespace sweep {

/// Plays levels in rising order, as a player who is past the tutorials and has coins to spare.
class LevelPlayer
{
public:
    /// With a `shotFolder`, it leaves a picture of each level as first dealt there.
    LevelPlayer(const drive::Options& options, std::string shotFolder);

    /// Plays `games` games, and more if none was won. After a fault the game is in no state to go on.
    void play(LevelResult& result, int games);

private:
    void deal(int level, int seed);
    void playDealt(LevelResult& result, bool counts);

    drive::Driver m_driver;
    std::string m_shotFolder;
};

/// Throws if the game has asked for content that does not exist.
void requireNothingMissing();

} // namespace sweep
