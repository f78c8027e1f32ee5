#pragma once

#include <array>
#include <atomic>
#include <cstdio>
#include <string_view>

/// What the sweep finds. The processes that play write it straight into memory that they share with their parent, so it
/// holds no pointers.
namespace sweep {

/// The levels up to this one are meant to be won nearly always.
constexpr int kLastEasyLevel = 10;
/// Any level is meant to be won in so many games by a player who buys cards.
constexpr int kSeedsToWin = 10;

/// Something that went wrong with the game, as opposed to a game that was lost.
struct Fault
{
    std::array<char, 200> text{};

    explicit operator bool() const { return text.front() != 0; }
    void set(std::string_view what)
    {
        std::snprintf(text.data(), text.size(), "%.*s", static_cast<int>(what.size()), what.data());
    }
};

struct LevelResult
{
    int level = 0;
    /// The process that plays it, and 0 until one does.
    std::atomic<int> player = 0;
    std::atomic<bool> isDone = false;
    /// The seed of the latest game.
    int seed = 0;
    /// Of the games that count towards the win rate; more may be played to see the level won at all.
    int games = 0;
    /// Wins without paid help, by the number of stars.
    std::array<int, 4> wins{};
    /// The first seed with which it was won, if need be with bought cards; 0 for none.
    int winningSeed = 0;
    Fault fault;
};

struct JourneyResult
{
    int level = 1;
    int games = 0;
    int harvests = 0;
    long long coins = 0;
    Fault fault;
};

} // namespace sweep
