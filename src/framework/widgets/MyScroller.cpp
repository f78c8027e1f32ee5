/*
 * Lines up reels behind a clipping window and keeps that window as large as the reels need. Reels
 * are children of the window, not of the view itself, which is what clips them. Each push places
 * one reel and then refits the opening.
 */
#include "framework/widgets/MyScroller.h"

#include "framework/widgets/ClipWindow.h"

using namespace engine;

namespace tarv {

MyScroller* MyScroller::create(MyColumPlaceType type, Size cellSize, int visibleCount)
{
    return make<MyScroller>(type, cellSize, visibleCount);
}

MyScroller::MyScroller(MyColumPlaceType type, Size cellSize, int visibleCount)
    : m_bIsRow(type == MyColumPlaceType::Horizontal), m_cCellSize(cellSize), m_nVisibleCount(visibleCount),
      m_pWindow(make<ClipWindow>())
{
    addChild(m_pWindow);
}

MyColumn* MyScroller::createColum()
{
    // Reels in a row spin vertically, and stacked reels spin horizontally.
    const auto spinAxis = m_bIsRow ? MyColumPlaceType::Vertical : MyColumPlaceType::Horizontal;
    MyColumn* column = MyColumn::create(spinAxis, m_cCellSize, m_nVisibleCount);
    pushColum(column);
    return column;
}

void MyScroller::pushColum(MyColumn* column)
{
    if (!column || column->parent())
        return;
    // The count before the push is the new reel's place, so setDrawCliper must come after the
    // push.
    const auto place = static_cast<float>(m_columns.size());
    column->setPosition(m_cCellSize.at(m_bIsRow ? Vec2{place, 0} : Vec2{0, place}));
    m_pWindow->addChild(column);
    m_columns.push_back(column);
    setDrawCliper();
}

void MyScroller::setDrawCliper()
{
    const auto reels = static_cast<float>(m_columns.size());
    const auto sizeAtDepth = [&](float depth) {
        return Size{m_cCellSize.width * (m_bIsRow ? reels : depth), m_cCellSize.height * (m_bIsRow ? depth : reels)};
    };
    // For a row of 4 reels with 3 visible cells of 100 by 80, the window is 400 by 240 and the
    // view 400 by 80.
    m_pWindow->setOpening(sizeAtDepth(static_cast<float>(m_nVisibleCount)));
    setSize(sizeAtDepth(1));
}

} // namespace tarv
