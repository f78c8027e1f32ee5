/*
 * Finds the board in the current scene and turns the choice of a card into a tap on a pixel that
 * reaches it.
 */
#include "drive/board/BoardHand.h"

#include "board/GameQuillacre.h"
#include "board/play/CardQueries.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

using namespace engine;

namespace drive {
namespace {

GameQuillacre& requireBoard(const Driver& driver)
{
    GameQuillacre* board = findBoard();
    return board ? *board : throw Failure("No level is being played; " + driver.frontName() + " is in front");
}

} // namespace

// Looks only at the scene's direct children, not deeper.
GameQuillacre* findBoard()
{
    if (stage().scene())
        for (Node* layer : stage().scene()->children())
            if (auto* board = dynamic_cast<GameQuillacre*>(layer))
                return board;
    return nullptr;
}

// Throws without a board. The reference is kept, so the hand must not be used once that board is
// gone.
BoardHand::BoardHand(Driver& driver) : m_driver(driver), m_board(requireBoard(driver)) {}

// Tries nine points, the centre first and then those near the edges, until the board reports this
// very card at one in view. A card covered at all nine has no grip.
std::optional<Vec2> BoardHand::findGrip(const CardQuillacreInfo& card) const
{
    const CardSprite& sprite = spriteOf(&card);
    for (const float up : {0.5f, 0.1f, 0.9f}) {
        for (const float across : {0.5f, 0.1f, 0.9f}) {
            const Vec2 point = sprite.toWorld(sprite.size().at({across, up}));
            if (view().visibleRect().contains(point) && m_board.findCardAt(point) == &card)
                return point;
        }
    }
    return std::nullopt;
}

void BoardHand::tapCard(int id) const
{
    const auto entry = m_board.getCardInfos().find(id);
    if (entry == m_board.getCardInfos().end())
        throw Failure("Card " + std::to_string(id) + " is not on the board");
    if (const auto grip = findGrip(*entry->second))
        m_driver.tap(view().toPixel(*grip));
    else
        m_driver.press(spriteOf(entry->second));
}

void BoardHand::tapStock() const
{
    if (m_board.getPoolCards().empty())
        throw Failure("The stock is empty");
    m_driver.press(spriteOf(m_board.getPoolCards().back()));
}

} // namespace drive
