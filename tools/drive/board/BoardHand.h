#pragma once

#include "engine/base/Geometry.h"

#include <optional>

class CardQuillacreInfo;
class GameQuillacre;

namespace drive {

class Driver;

/// The board of the current scene, also behind a dialog; null on any other screen.
GameQuillacre* findBoard();

/// Touches the cards of the board.
class BoardHand
{
public:
    /// Fails unless a level is being played.
    explicit BoardHand(Driver& driver);

    GameQuillacre& board() const { return m_board; }

    /// A point at which a tap takes this card and no other, if there is one.
    std::optional<engine::Vec2> findGrip(const CardQuillacreInfo& card) const;
    /// At its grip, or else in its middle.
    void tapCard(int id) const;
    void tapStock() const;

private:
    Driver& m_driver;
    GameQuillacre& m_board;
};

} // namespace drive
