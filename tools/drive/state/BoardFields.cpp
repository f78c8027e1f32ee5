/*
 * Adds the stock's size, the waste's top card and the cards of the board to the state. Without a
 * board it adds no fields, so a reader must expect them to be absent.
 */
#include "board/GameQuillacre.h"
#include "board/play/CardQueries.h"
#include "drive/Extensions.h"
#include "drive/board/BoardHand.h"

namespace drive {
namespace {

/// Empty for no card, and for cards that have no rank.
Json::Value ranksOf(const CardQuillacreInfo* card)
{
    Json::Value ranks(Json::arrayValue);
    if (card)
        for (const PokerAboutInfos& value : spriteOf(card).getPorktInfos())
            if (const int rank = CardCodes::getCardValueNum(value.m_nValue))
                ranks.append(rank);
    return ranks;
}

Json::Value describe(const CardQuillacreInfo* card)
{
    Json::Value fields;
    fields["id"] = idOf(card);
    fields["type"] = static_cast<int>(typeOf(card));
    fields["ranks"] = ranksOf(card);
    fields["faceUp"] = isFaceUp(card);
    fields["exposed"] = isExposed(card);
    return fields;
}

const StateFields boardFields([](const Driver&, Json::Value& state) {
    const GameQuillacre* board = findBoard();
    if (!board)
        return;
    state["stock"] = static_cast<int>(board->getPoolCards().size());
    state["waste"] = ranksOf(board->getShowCardInfo());
    // Set before the loop, so that a board without cards gives an empty array and not a missing
    // field.
    state["cards"] = Json::arrayValue;
    for (const auto& [id, card] : board->getCardInfos())
        state["cards"].append(describe(card));
});

} // namespace
} // namespace drive
