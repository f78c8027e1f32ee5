#pragma once

#include "cards/rules/CardType.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <string>

/// What a level file says about one card. Filled when the level is read, and not changed afterwards.
class TileObjectInfo
{
public:
    explicit TileObjectInfo(int id) : m_nID(id) {}

    std::unique_ptr<TileObjectInfo> copy() const { return std::make_unique<TileObjectInfo>(*this); }

    int getID() const { return m_nID; }
    int getZOrder() const { return m_nZOrder; }
    void setZOrder(int z) { m_nZOrder = z; }
    float getRotation() const { return m_fRotation; }
    void setRotation(float degrees) { m_fRotation = degrees; }
    /// The centre of the card on the board.
    engine::Vec2 getPlacePoint() const { return m_cPlacePoint; }
    void setPlacePoint(engine::Vec2 point) { m_cPlacePoint = point; }
    /// The card's title.
    const std::string& getPokerValues() const { return m_sPokerValues; }
    void setPokerValues(const std::string& title) { m_sPokerValues = title; }
    /// The comma-separated ids of the cards that this card lies on.
    const std::string& getCovertString() const { return m_sCovertString; }
    void setCovertString(const std::string& ids) { m_sCovertString = ids; }
    /// 0 for no bomb.
    int getBombMove() const { return m_nBombMove; }
    void setBombMove(int moves) { m_nBombMove = moves; }
    int getBonusCoins() const { return m_nBonusCoins; }
    void setBonusCoins(int coins) { m_nBonusCoins = coins; }
    /// Comma-separated `ExtraValueType` codes.
    const std::string& getExtraValues() const { return m_sExtraValues; }
    void setExtraValues(const std::string& codes) { m_sExtraValues = codes; }
    const std::string& getExtraParms() const { return m_sExtraParms; }
    void setExtraParms(const std::string& parameters) { m_sExtraParms = parameters; }
    CardType getPokerType() const { return m_ePokerType; }
    void setPokerType(CardType type) { m_ePokerType = type; }
    /// Whether the card starts face up.
    bool getIsOpen() const { return m_bIsOpen; }
    void setIsOpen(bool open) { m_bIsOpen = open; }

private:
    int m_nID;
    int m_nZOrder = 0;
    float m_fRotation = 0;
    engine::Vec2 m_cPlacePoint;
    std::string m_sPokerValues;
    std::string m_sCovertString;
    int m_nBombMove = 0;
    int m_nBonusCoins = 0;
    std::string m_sExtraValues;
    std::string m_sExtraParms;
    CardType m_ePokerType = CardType::None;
    bool m_bIsOpen = false;
};
