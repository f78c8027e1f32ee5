#pragma once

#include <vector>

/// Chooses the value of a blank stock card as it is drawn. The longer the player has gone without a move, the nearer
/// its rank comes to one on the board.
class BiasedDraw
{
public:
    /// A drawn rank is less than this far from the rank that it aims at.
    static constexpr int g_nMaxBatterRandom = 7;

    /// A card number from 1 to 52. `ranks` are those that the playable cards will show; with none, any card may come.
    int drawNumber(const std::vector<int>& ranks);
    /// The player has touched a card, and needs no help.
    void resetHelp() { m_nHelpLevel = 0; }

private:
    int drawRankNear(const std::vector<int>& ranks);
    int breakLongRun(int rank);

    int m_nHelpLevel = 0;
    int m_nLastCardValue = 0;
    int m_nSameCardCount = 0;
};
