#pragma once

#include "drive/Driver.h"
#include "sweep/Results.h"

namespace sweep {

/// A new player's way up the map, by touches alone. They follow the tutorials, buy nothing, watch no video, and wait
/// for a harvest only when they cannot pay for the next game.
class Journey
{
public:
    static constexpr int kGoal = 50;
    static constexpr int kMostHarvests = 10;

    struct Goal
    {
        int level = kGoal;
        /// Beyond this many, the way is too hard.
        int mostHarvests = kMostHarvests;
    };

    /// With a painter, every frame from the launch on is drawn by it.
    Journey(const drive::Options& options, JourneyResult& result, drive::FramePainter* painter = nullptr);

    /// Until the player is at the goal's level, or a fault ends the way; it can be taken further later, as if it had
    /// never stopped.
    void travel(Goal goal);
    void travel();
    /// Back to the map, until it rests there: whatever opens is answered, what the map teaches is learnt, and the next
    /// level's dialog is closed unplayed. A fault is kept as on the way.
    void restOnMap();
    drive::Driver& driver() { return m_driver; }

private:
    void answerScreen(const std::string& name);
    bool isTaughtToHarvest() const;
    bool isCalm();
    void pressWhenShown(const std::string& button);
    void playBoard();
    void useMap();
    void harvest();
    void startGame();
    void turnLotteryCard();

    drive::Driver m_driver;
    JourneyResult& m_result;
    int m_screens = 0;
    /// The screen at which the player last reached a new level.
    int m_screensAtLevel = 0;
};

} // namespace sweep
