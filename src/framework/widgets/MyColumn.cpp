/*
 * Turns a ring of cells along one axis until a chosen one stands at the origin. A request either
 * places the cells at once or stores a spin, which update plays in steps through moveNode. Both
 * ways end in upNodePoint, which wraps cells round and reads off the current item.
 */
#include "framework/widgets/MyColumn.h"

#include "core/math/MathTools.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace tarv {

MyColumn* MyColumn::create(MyColumPlaceType type, Size cellSize, int visibleCount)
{
    return make<MyColumn>(type, cellSize, visibleCount);
}

MyColumn::MyColumn(MyColumPlaceType type, Size cellSize, int visibleCount)
    : m_cAxis(type == MyColumPlaceType::Horizontal ? Vec2{1, 0} : Vec2{0, 1}), m_nVisibleCount(visibleCount)
{
    Node::setSize(cellSize);
    scheduleUpdate();
}

void MyColumn::pushNode(Node* item)
{
    if (!item || item->parent())
        return;
    auto* cell = make<Node>();
    cell->setSize(size());
    cell->setUserNumber(cellCount());
    cell->setPosition(cellsAlong(cellCount()));
    cell->addChild(item);
    addChild(cell);
    m_cells.push_back(cell);
    m_ring.push_back(cell);
}

void MyColumn::playToIndex(unsigned item, float time, int turns)
{
    if (m_cells.empty())
        return;
    const auto cell = static_cast<int>(item % m_cells.size());
    if (time == 0)
        placeOn(cell);
    else
        spinTo(cell, time, turns);
}

void MyColumn::playAccelerate(float rate)
{
    // The rate lives in the running spin, and spinTo starts each spin at rate 1, so set it after
    // playToIndex. A negative rate does nothing.
    if (rate > 0)
        m_cSpin.timeScale = rate;
    else if (rate == 0)
        playToIndex(static_cast<unsigned>(m_nTargetIndex), 0, 0);
}

void MyColumn::placeOn(int item)
{
    m_cSpin = {};
    m_nTargetIndex = m_nCurrentIndex = item;
    // The loop below needs the ring in the order added. With 5 cells, 3 visible and item 2, cells
    // 0 to 4 go to places 3 to 7, and upNodePoint then wraps 4, 3 and 2 down to places 2, 1 and 0.
    m_ring = m_cells;
    int place = (cellCount() - item) % cellCount();
    for (Node* cell : m_cells)
        cell->setPosition(cellsAlong(place++));
    upNodePoint();
}

// Measured from where the current cell really is, so that a running spin carries on without a jump.
void MyColumn::spinTo(int item, float time, int turns)
{
    const int direction = time > 0 ? 1 : -1;
    // With 5 cells, going from 4 to 1 takes (-3 + 5) % 5 = 2 cells forward or 3 backward; one
    // extra turn adds 5.
    const int cells = (direction * (item - m_nCurrentIndex) + cellCount()) % cellCount() + turns * cellCount();
    const float offCenter = along(m_cells[static_cast<std::size_t>(m_nCurrentIndex)]->position());
    m_cSpin = {.duration = std::abs(time), .distance = along(cellsAlong(-direction * cells)) - offCenter};
}

void MyColumn::update(float elapsed)
{
    if (m_cSpin.duration <= 0)
        return;
    m_cSpin.elapsed += m_cSpin.timeScale * elapsed;
    if (m_cSpin.elapsed >= m_cSpin.duration) {
        // Cleared before the move, so that a spin started by the change callback is not wiped out.
        const Spin spin = std::exchange(m_cSpin, {});
        moveNode(spin.distance - spin.applied);
        return;
    }
    // A quarter sine wave slows the reel down: half the time covers about 71% of the distance.
    const double angle = m_cSpin.elapsed * (MathTools::PI * 0.5f / m_cSpin.duration);
    const auto reached = static_cast<float>(m_cSpin.distance * std::sin(angle));
    moveNode(reached - std::exchange(m_cSpin.applied, reached));
}

void MyColumn::moveNode(float distance)
{
    for (Node* cell : m_ring)
        cell->setPosition(cell->position() + m_cAxis * distance);
    const int before = m_nCurrentIndex;
    upNodePoint();
    if (m_nCurrentIndex != before && m_changeCallback)
        m_changeCallback(m_nCurrentIndex);
}

void MyColumn::upNodePoint()
{
    // With a cell length of 0 the first loop below would never end.
    if (m_ring.empty() || cellLength() <= 0)
        return;
    const int spareBelow = (cellCount() - m_nVisibleCount) / 2;
    while (along(m_ring.front()->position()) <= along(cellsAlong(-spareBelow - 1))) {
        m_ring.front()->setPosition(m_ring.back()->position() + cellsAlong(1));
        std::ranges::rotate(m_ring, m_ring.begin() + 1);
    }
    while (along(m_ring.back()->position()) > along(cellsAlong(cellCount() - spareBelow))) {
        m_ring.back()->setPosition(m_ring.front()->position() - cellsAlong(1));
        std::ranges::rotate(m_ring, m_ring.end() - 1);
    }
    // Halfway between two cells neither is near enough, and the current index stays as it was.
    const auto atOrigin = std::ranges::find_if(
        m_ring, [this](const Node* cell) { return std::abs(along(cell->position())) < cellLength() / 2; });
    if (atOrigin != m_ring.end())
        m_nCurrentIndex = static_cast<int>((*atOrigin)->userNumber());
}

} // namespace tarv
