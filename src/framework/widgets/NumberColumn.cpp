/*
 * Rolls a strip of value cells downwards past a frame until the wanted value shows. setNumber
 * turns a value into a target index and a speed, and update moves the strip and counts up the
 * current index one cell at a time. Indices may run past the value count during a roll, so they
 * are reduced by it wherever a cell or value is looked up.
 */
#include "framework/widgets/NumberColumn.h"

#include "core/text/StringTools.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextLabel.h"

using namespace engine;

namespace tarv {
namespace {

Node* fillingCell(Node* label)
{
    label->setAnchor({0, 0});
    return label;
}

} // namespace

NumberColumn::CellFactory NumberColumn::fontCells(const std::string& fontName, int fontSize)
{
    const TextStyle style{
        .font = fontName, .fontSize = static_cast<float>(fontSize), .alignX = AlignX::Left, .alignY = AlignY::Top};
    return [style](int value, int, int, Size) {
        return fillingCell(make<TextLabel>(StringTools::toString(value), style));
    };
}

NumberColumn::CellFactory NumberColumn::charMapCells(const std::string& file, int itemWidth, int itemHeight,
                                                     int firstCharacter)
{
    const Size item{static_cast<float>(itemWidth), static_cast<float>(itemHeight)};
    // The captures are copies, so the factory can outlive the file name passed in.
    return [=](int value, int, int, Size) {
        return fillingCell(
            BitmapLabel::fromCharacterMap(StringTools::toString(value), file, item, static_cast<char>(firstCharacter)));
    };
}

NumberColumn* NumberColumn::create(int firstValue, int valueCount, Size cellSize, const CellFactory& factory)
{
    return make<NumberColumn>(firstValue, valueCount, cellSize, factory);
}

NumberColumn* NumberColumn::create(int firstValue, int valueCount, Size cellSize, const std::string& fontName,
                                   int fontSize)
{
    return create(firstValue, valueCount, cellSize, fontCells(fontName, fontSize));
}

NumberColumn* NumberColumn::create(int firstValue, int valueCount, Size cellSize, const std::string& charMapFile,
                                   int itemWidth, int itemHeight, int firstCharacter)
{
    return create(firstValue, valueCount, cellSize, charMapCells(charMapFile, itemWidth, itemHeight, firstCharacter));
}

// The value count must be positive, as it is used as a divisor here and in setNumber. The factory
// is called twice for the first value and has to make a new node each time.
NumberColumn::NumberColumn(int firstValue, int valueCount, Size cellSize, const CellFactory& factory)
    : m_nFirstValue(firstValue), m_nValueCount(valueCount), m_pStrip(make<Node>())
{
    Node::setSize(cellSize);
    addChild(m_pStrip);
    scheduleUpdate();
    for (int index = 0; index <= valueCount; ++index) {
        auto* cell = make<Node>();
        cell->setSize(cellSize);
        cell->setY(static_cast<float>(index) * cellSize.height);
        cell->addChild(factory(firstValue + index % valueCount, firstValue, valueCount, cellSize));
        m_pStrip->addChild(cell);
        m_cells.push_back(cell);
    }
}

void NumberColumn::setNumber(int value, float time, int extraTurns)
{
    // With the values 1 to 9, the value 9 gives 9 % 9 - 1 = -1, which is moved up by 9 to cell 8.
    const int cell = value % m_nValueCount - m_nFirstValue;
    m_fTravelled = 0;
    if (time == 0) {
        // Equal indices also stop a roll that is under way. The callback is not told.
        m_nCurrentIndex = m_nTargetIndex = cell < 0 ? cell + m_nValueCount : cell;
        snapToCurrentCell();
        return;
    }

    m_nCurrentIndex %= m_nValueCount;
    // With ten digits, going from 7 to 3 gives target 13, so 6 cells; with two extra turns the
    // target is 23, so 16 cells.
    m_nTargetIndex = cell + extraTurns * m_nValueCount;
    // The wheel turns one way only, so a value behind it is reached by going round.
    while (m_nTargetIndex < m_nCurrentIndex)
        m_nTargetIndex += m_nValueCount;
    m_fSpeed = static_cast<float>(m_nTargetIndex - m_nCurrentIndex) * size().height / time;
    if (m_upFunction)
        m_upFunction(value);
}

void NumberColumn::update(float elapsed)
{
    if (m_nCurrentIndex == m_nTargetIndex)
        return;
    m_pStrip->setY(m_pStrip->y() - elapsed * m_fSpeed);
    m_fTravelled += elapsed * m_fSpeed;
    if (m_fTravelled < size().height)
        return;
    ++m_nCurrentIndex;
    // What was travelled beyond the cell is dropped, so a roll can outlast its time but rests
    // exactly on a cell. The state is settled before the callback, which may therefore start
    // another roll.
    m_fTravelled = 0;
    snapToCurrentCell();
    if (m_upFunction)
        m_upFunction(m_nFirstValue + m_nCurrentIndex % m_nValueCount);
}

void NumberColumn::snapToCurrentCell()
{
    // With ten values, index 10 puts the strip back at 0, where the first cell looks like the
    // repeated one that has just slid in.
    m_pStrip->setY(-static_cast<float>(m_nCurrentIndex % m_nValueCount) * size().height);
}

} // namespace tarv
