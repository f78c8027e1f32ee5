#pragma once

#include "drive/board/BoardHand.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Widget;
}

namespace drive {

/// Plays the level on the board greedily, by touches, knowing no more than a player would.
class AutoPlayer
{
public:
    AutoPlayer(Driver& driver, bool buysCards) : m_driver(driver), m_hand(driver), m_buysCards(buysCards) {}

    /// Returns "won", "lost" or "stuck" as soon as that is certain; the dialog that follows has yet to open.
    std::string play();
    /// Hears of each button that a tutorial spotlights, just before it is pressed.
    void onSpotlight(std::function<void(const engine::Widget&)> listener) { m_onSpotlight = std::move(listener); }

private:
    using Card = CardQuillacreInfo;
    using Cards = std::vector<Card*>;

    /// Whether the cards that matter for the next move lie still.
    bool canSeeBoard() const;
    /// False when there is nothing left to do.
    bool makeMove();
    bool pressSpotlitButton();
    const Card* chooseCard() const;
    const Card* chooseRemoveCard(const Cards& tappable) const;
    bool getMoreCards();

    Driver& m_driver;
    BoardHand m_hand;
    bool m_buysCards;
    std::function<void(const engine::Widget&)> m_onSpotlight;
};

} // namespace drive
