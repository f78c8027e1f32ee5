#pragma once

#include "framework/widgets/MyColumn.h"

namespace tarv {

class ClipWindow;

/// A row of reels behind a window, as in a slot machine. The reels spin across the axis along which they stand.
class MyScroller : public engine::Node
{
public:
    static MyScroller* create(MyColumPlaceType type, engine::Size cellSize, int visibleCount);

    MyScroller(MyColumPlaceType type, engine::Size cellSize, int visibleCount);

    /// Adds an empty reel and returns it.
    MyColumn* createColum();
    /// A reel that has a parent is ignored.
    void pushColum(MyColumn* column);
    const std::vector<MyColumn*>& getColumns() const { return m_columns; }
    /// Fits the window to the reels. The view's own size is only one cell deep.
    void setDrawCliper();

private:
    bool m_bIsRow;
    engine::Size m_cCellSize;
    int m_nVisibleCount;
    ClipWindow* m_pWindow;
    std::vector<MyColumn*> m_columns;
};

} // namespace tarv
