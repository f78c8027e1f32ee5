#pragma once

#include "board/undo/RecordType.h"
#include "cards/records/CardQuillacreInfo.h"
#include "engine/base/Geometry.h"

#include <string>

class GameQuillacre;

namespace engine {
class Action;
}

/// One change of the board: what kind it was, how its card stood just before, and how to take it back.
class PorkRecordInfo
{
public:
    /// The card may be null.
    PorkRecordInfo(GameQuillacre* board, CardQuillacreInfo* card) : m_pGame(board), m_pCard(card) {}

    void record(RecordType type, CardInfoSrc source, const std::string& text);
    void reverse();

private:
    /// Whether the tasks count the card as cleared.
    bool getIsCleared() const;

    void reverseCardChange(CardSprite& sprite);
    void bringBack(CardSprite& sprite, float flipTime);
    void returnGiveCard(CardSprite& sprite);
    void returnBoughtCard(CardSprite& sprite);
    void returnGem(CardSprite& sprite);

    void relink();
    void restoreDest(CardSprite& sprite) const;
    void flipBack(CardSprite& sprite, float duration) const;
    engine::Action* flyBack(float depthDelay) const;

    GameQuillacre* m_pGame;
    CardQuillacreInfo* m_pCard;
    RecordType m_eType = RecordType::ToWaste;
    CardInfoSrc m_eSource = CardInfoSrc::Board;
    std::string m_sText;

    engine::Vec2 m_cPoint;
    float m_fAngle = 0;
    float m_fScale = 1;
    int m_nZOrder = 0;
    bool m_bIsShowBack = false;
    CardInfoSet m_setUpCards;
    CardInfoSet m_setDownCards;
};
