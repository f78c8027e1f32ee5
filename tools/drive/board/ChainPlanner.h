#pragma once

#include <vector>

class CardQuillacreInfo;
class CardSprite;
class GameQuillacre;

namespace drive {

/// Finds the card that starts the most rewarding run onto the waste. It looks only at what a player sees: the faces of
/// the face-up cards, and how the cards lie on each other.
class ChainPlanner
{
public:
    using Card = CardQuillacreInfo;

    explicit ChainPlanner(const GameQuillacre& board);

    /// The best of the given cards; null when none fits, or each would tip the balance.
    const Card* chooseFrom(const std::vector<Card*>& candidates);

private:
    bool canPlay(const Card* card, const CardSprite& wasteTop) const;
    bool isUncovered(const Card* card) const;
    /// Of playing this card now, and then the best run after it.
    float worthOfRun(const Card* card);
    float worthOfCard(const Card* card) const;

    const GameQuillacre& m_board;
    std::vector<const Card*> m_knownCards;
    std::vector<const Card*> m_locks;
    /// The run being tried, and where it leaves the balance.
    std::vector<const Card*> m_run;
    int m_tilt;
    int m_triesLeft = 0;
};

} // namespace drive
