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

    Journey(const drive::Options& options, JourneyResult& result);

    void travel();

private:
    void answerScreen(const std::string& name);
    void pressWhenShown(const std::string& button);
    void playBoard();
    void useMap();
    void harvest();
    void startGame();
    void turnLotteryCard();

    drive::Driver m_driver;
    JourneyResult& m_result;
    int m_screens = 0;
};

} // namespace sweep
