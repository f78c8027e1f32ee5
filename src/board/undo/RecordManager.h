#pragma once

#include "board/undo/RecordType.h"

#include <string>
#include <vector>

class CardQuillacreInfo;
class GameQuillacre;
class PorkRecordInfo;

/// The undo log of a level. Every change is recorded just before it is made; the records between two flushes are a
/// move.
class RecordManager
{
public:
    explicit RecordManager(GameQuillacre* board);
    ~RecordManager();

    /// Adds to the current move and shows the undo button. Nothing is recorded before the board is ready for play.
    /// The card is null for records about the HUD.
    void record(RecordType type, CardQuillacreInfo* card, CardInfoSrc source = CardInfoSrc::Board,
                const std::string& text = {});
    /// Closes the current move.
    void flush();
    /// Takes back the last closed move.
    void reverse();
    /// Forgets the closed moves.
    void clear();

private:
    using Move = std::vector<PorkRecordInfo>;

    GameQuillacre* m_pGame;
    Move m_cCurrentMove;
    std::vector<Move> m_vecMoves;
};
