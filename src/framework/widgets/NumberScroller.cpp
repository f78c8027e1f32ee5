/*
 * Builds a row of wheels behind one window and spreads a number's decimal digits over them. The
 * wheels are made once, in the constructor, so the window is sized once too. Each wheel then rolls
 * on its own, and they share only the time and extra turns they are given.
 */
#include "framework/widgets/NumberScroller.h"

#include "framework/widgets/ClipWindow.h"

using namespace engine;

namespace tarv {

NumberScroller* NumberScroller::create(int columns, int firstValue, int valueCount, Size cellSize,
                                       const NumberColumn::CellFactory& factory)
{
    return make<NumberScroller>(columns, firstValue, valueCount, cellSize, factory);
}

NumberScroller* NumberScroller::create(int columns, int firstValue, int valueCount, Size cellSize,
                                       const std::string& fontName, int fontSize)
{
    return create(columns, firstValue, valueCount, cellSize, NumberColumn::fontCells(fontName, fontSize));
}

NumberScroller* NumberScroller::create(int columns, int firstValue, int valueCount, Size cellSize,
                                       const std::string& charMapFile, int itemWidth, int itemHeight,
                                       int firstCharacter)
{
    return create(columns, firstValue, valueCount, cellSize,
                  NumberColumn::charMapCells(charMapFile, itemWidth, itemHeight, firstCharacter));
}

NumberScroller::NumberScroller(int columns, int firstValue, int valueCount, Size cellSize,
                               const NumberColumn::CellFactory& factory)
{
    auto* window = make<ClipWindow>();
    window->setOpening({static_cast<float>(columns) * cellSize.width, cellSize.height});
    // The wheels go into the window so that only one cell of each strip shows.
    addChild(window);
    for (int index = 0; index < columns; ++index) {
        NumberColumn* wheel = NumberColumn::create(firstValue, valueCount, cellSize, factory);
        wheel->setX(static_cast<float>(index) * cellSize.width);
        window->addChild(wheel);
        m_columns.push_back(wheel);
    }
}

void NumberScroller::setNumber(int number, float time, int extraTurns)
{
    // Stored at once, so getNumber gives the goal even while the wheels still roll.
    m_nNumber = number;
    // Goes from the rightmost wheel to the left. For 472 on three wheels, a roll passes on 472, 47
    // and 4, and each wheel reduces its number by its value count; time 0 passes 2, 7 and 4.
    // Wheels left over get 0.
    for (auto wheel = m_columns.rbegin(); wheel != m_columns.rend(); ++wheel, number /= 10)
        (*wheel)->setNumber(time == 0 ? number % 10 : number, time, extraTurns);
}

void NumberScroller::setUpFunction(NumberColumn::UpFunction function)
{
    // Without wheels the function is dropped.
    if (!m_columns.empty())
        m_columns.front()->setUpFunction(std::move(function));
}

} // namespace tarv
