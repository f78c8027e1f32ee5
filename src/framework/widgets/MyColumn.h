#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace tarv {

/// The axis along which a view's reels stand, or a reel's cells.
enum class MyColumPlaceType
{
    Vertical,
    Horizontal,
};

/// One reel: a ring of cells that spins along its axis and comes to rest with a chosen item at its origin.
class MyColumn : public engine::Node
{
public:
    static MyColumn* create(MyColumPlaceType type, engine::Size cellSize, int visibleCount);

    MyColumn(MyColumPlaceType type, engine::Size cellSize, int visibleCount);

    /// Appends a cell holding the item, which the caller places within it. An item with a parent is ignored.
    void pushNode(engine::Node* item);
    /// The cells in the order added. Each has its number as user number, and its item as only child.
    const std::deque<engine::Node*>& getColumRenders() const { return m_cells; }

    /// Spins to an item after so many extra turns, slowing down. Time 0 places it at once, without a callback; a
    /// negative time spins the other way. A running spin carries on smoothly to the new goal.
    void playToIndex(unsigned item, float time, int turns);
    /// Scales the time of the running spin; 0 puts the reel back on the item it was last placed on.
    void playAccelerate(float rate);
    float getPlayTimeLeft() const { return m_cSpin.duration - m_cSpin.elapsed; }
    /// The item of the last placement at once.
    int getTargetIndex() const { return m_nTargetIndex; }
    int getCurrentIndex() const { return m_nCurrentIndex; }

    /// Told each time another item stands at the origin.
    void setChangeColumCallback(std::function<void(int item)> callback) { m_changeCallback = std::move(callback); }

    void moveNode(float distance);
    void upNodePoint();
    void update(float elapsed) override;

private:
    struct Spin
    {
        float duration = 0;
        float distance = 0;
        float elapsed = 0;
        float applied = 0;
        float timeScale = 1;
    };

    void placeOn(int item);
    void spinTo(int item, float time, int turns);
    int cellCount() const { return static_cast<int>(m_cells.size()); }
    float along(engine::Vec2 point) const { return point.x * m_cAxis.x + point.y * m_cAxis.y; }
    float cellLength() const { return along({size().width, size().height}); }
    engine::Vec2 cellsAlong(int count) const { return m_cAxis * (static_cast<float>(count) * cellLength()); }

    engine::Vec2 m_cAxis;
    int m_nVisibleCount;
    int m_nCurrentIndex = 0;
    int m_nTargetIndex = 0;
    std::deque<engine::Node*> m_cells;
    /// The cells by position, lowest first.
    std::deque<engine::Node*> m_ring;
    Spin m_cSpin;
    std::function<void(int)> m_changeCallback;
};

} // namespace tarv
