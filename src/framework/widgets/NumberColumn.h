#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace tarv {

/// One wheel of a `NumberScroller`: a strip with a cell for each value, which slides down through a frame of one cell.
class NumberColumn : public engine::Node
{
public:
    /// Makes what a cell shows, placed within the cell.
    using CellFactory = std::function<engine::Node*(int value, int firstValue, int valueCount, engine::Size cellSize)>;
    using UpFunction = std::function<void(int value)>;

    static CellFactory fontCells(const std::string& fontName, int fontSize);
    static CellFactory charMapCells(const std::string& file, int itemWidth, int itemHeight, int firstCharacter);

    static NumberColumn* create(int firstValue, int valueCount, engine::Size cellSize, const CellFactory& factory);
    static NumberColumn* create(int firstValue, int valueCount, engine::Size cellSize, const std::string& fontName,
                                int fontSize);
    static NumberColumn* create(int firstValue, int valueCount, engine::Size cellSize, const std::string& charMapFile,
                                int itemWidth, int itemHeight, int firstCharacter);

    NumberColumn(int firstValue, int valueCount, engine::Size cellSize, const CellFactory& factory);

    /// Rolls to a value in about that time, never faster than a cell a frame. Time 0 shows it at once.
    void setNumber(int value, float time, int extraTurns);
    /// Told the value asked for when a roll starts, and then each value as it comes into view.
    void setUpFunction(UpFunction function) { m_upFunction = std::move(function); }
    /// One more than there are values: the last repeats the first, so that the strip wraps without a gap.
    const std::deque<engine::Node*>& getNumRenders() const { return m_cells; }

    void update(float elapsed) override;

private:
    void snapToCurrentCell();

    int m_nFirstValue;
    int m_nValueCount;
    engine::Node* m_pStrip;
    std::deque<engine::Node*> m_cells;
    int m_nCurrentIndex = 0;
    int m_nTargetIndex = 0;
    float m_fTravelled = 0;
    float m_fSpeed = 0;
    UpFunction m_upFunction;
};

} // namespace tarv
