/*
 * Collects changes into moves and undoes the last closed one, newest change first.
 */
#include "board/undo/RecordManager.h"

#include "board/GameQuillacre.h"
#include "board/undo/PorkRecordInfo.h"

RecordManager::RecordManager(GameQuillacre* board) : m_pGame(board) {}

// Defined here because the header only declares PorkRecordInfo, and destroying the vectors needs
// the whole type.
RecordManager::~RecordManager() = default;

void RecordManager::record(RecordType type, CardQuillacreInfo* card, CardInfoSrc source, const std::string& text)
{
    if (!m_pGame->getIsInit())
        return;
    m_cCurrentMove.emplace_back(m_pGame, card).record(type, source, text);
    m_pGame->showResverButton(true);
}

void RecordManager::flush()
{
    if (!m_cCurrentMove.empty())
        m_vecMoves.push_back(std::exchange(m_cCurrentMove, {}));
}

void RecordManager::reverse()
{
    if (!m_vecMoves.empty()) {
        // The reference points into m_vecMoves, so nothing called during the loop may flush a new
        // move.
        for (Move& move = m_vecMoves.back(); !move.empty(); move.pop_back())
            move.back().reverse();
        m_vecMoves.pop_back();
        m_pGame->settleAfterUndo();
    }
    if (m_vecMoves.empty())
        m_pGame->showResverButton(false);
}

void RecordManager::clear()
{
    m_vecMoves.clear();
}
