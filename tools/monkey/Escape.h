#pragma once

#include <deque>
#include <map>
#include <string>

namespace drive {
class Driver;
}

namespace monkey {

/// Shows that the game can still be left: that inputs alone bring the main map back, ready for the player, within a
/// bounded number of frames. Each turn waits until the front screen takes input. A board is played to its end once; a
/// screen met for the first time gets the back key, and one met again gets, in turn, its buttons that close or
/// decline, the back key, a tap somewhere new, and its other buttons. A screen that takes no input for a while is sent
/// to the background and back.
class Escape
{
public:
    /// Three minutes of game time: a level ends, its dialogs close and the map loads well within it.
    static constexpr long long kMostFrames = 3LL * 60 * 60;

    explicit Escape(drive::Driver& driver) : m_driver(driver) {}

    /// Empty when the map was reached; else the screens on the way, and what was in front at the end.
    std::string run();

private:
    void finishBoard();
    void leave(const std::string& front);
    void note(const std::string& step);

    drive::Driver& m_driver;
    std::map<std::string, int> m_visits;
    /// How many ways out each screen showed when it was last met.
    std::map<std::string, std::size_t> m_waysOut;
    std::deque<std::string> m_trail;
    bool m_hasPlayed = false;
    unsigned m_taps = 0;
};

} // namespace monkey
