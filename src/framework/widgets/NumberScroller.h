#pragma once

#include "framework/widgets/NumberColumn.h"

namespace tarv {

/// A number shown as a row of wheels that roll like an odometer's. It has no size of its own; the row starts at its
/// position.
class NumberScroller : public engine::Node
{
public:
    static NumberScroller* create(int columns, int firstValue, int valueCount, engine::Size cellSize,
                                  const NumberColumn::CellFactory& factory);
    static NumberScroller* create(int columns, int firstValue, int valueCount, engine::Size cellSize,
                                  const std::string& fontName, int fontSize);
    static NumberScroller* create(int columns, int firstValue, int valueCount, engine::Size cellSize,
                                  const std::string& charMapFile, int itemWidth, int itemHeight, int firstCharacter);

    NumberScroller(int columns, int firstValue, int valueCount, engine::Size cellSize,
                   const NumberColumn::CellFactory& factory);

    /// Time 0 shows the number at once.
    void setNumber(int number, float time = 0, int extraTurns = 0);
    int getNumber() const { return m_nNumber; }
    /// Only the leftmost wheel calls back.
    void setUpFunction(NumberColumn::UpFunction function);
    const std::vector<NumberColumn*>& getColumns() const { return m_columns; }

private:
    std::vector<NumberColumn*> m_columns;
    int m_nNumber = 0;
};

} // namespace tarv
