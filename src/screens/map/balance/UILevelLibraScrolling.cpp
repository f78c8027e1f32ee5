/*
 * Drags the balance map's strips with the finger and swaps their pages at the ends. Touches feed
 * m_cGlide with timed steps and move the layers through handleLayerTouchMove. recyclePages is a
 * separate step that turns each strip on its own and refills it only if it has turned.
 */
#include "core/time/TimeTools.h"
#include "screens/map/balance/UILevelLibra.h"

#include <algorithm>

using namespace engine;
using tarv::TimeTools;

namespace {

/// Keeps the screen on the middle pages of a strip, by moving a page from one end to the other and the layer with it.
/// Returns whether it did.
template <typename Pages>
bool recycle(Pages& pages, Node* layer, int& firstIndex, int maxFirstIndex, const Rect& view)
{
    const float height = view.size.height;
    // How far the view has climbed the strip. With a height of 1000, first index 4 and depth 900,
    // the last page goes to the front, the index becomes 3 and the layer drops by 1000, so the
    // depth is 1900. The refill raises the other pages by the same 1000, so the picture stays
    // still.
    const float depth = view.bottom() - layer->y();
    if (depth <= height && firstIndex > 0) {
        --firstIndex;
        std::rotate(pages.begin(), pages.end() - 1, pages.end());
        layer->setY(layer->y() - height);
    } else if (depth >= 3 * height && firstIndex < maxFirstIndex) {
        ++firstIndex;
        std::rotate(pages.begin(), pages.begin() + 1, pages.end());
        layer->setY(layer->y() + height);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool UILevelLibra::onTouchBegan(const Touch& /*touch*/)
{
    m_cGlide.grab(TimeTools::getLocalTimestamp());
    return true;
}

void UILevelLibra::onTouchMoved(const Touch& touch)
{
    if (!getIsInView(touch))
        return;
    m_cGlide.record(touch.delta().y, TimeTools::getLocalTimestamp());
    handleLayerTouchMove(touch.delta().y);
}

void UILevelLibra::onTouchEnded(const Touch& touch)
{
    if (getIsInView(touch))
        m_cGlide.record(touch.delta().y, TimeTools::getLocalTimestamp());
    // Done even if the finger ends outside the view, so that each grab is matched by a release.
    m_cGlide.release();
}

bool UILevelLibra::getIsInView(const Touch& touch) const
{
    // Both ends of the step must be inside, or a finger coming back into view would make the strip
    // jump.
    return m_rectView.contains(touch.location) && m_rectView.contains(touch.previous);
}

void UILevelLibra::handleLayerTouchMove(float distance)
{
    const float bottomEnd = m_rectView.bottom();
    const float topEnd = bottomEnd + LibraStrip::lowestOffset(m_rectView.size.height);
    const float y = m_pLevelLayer->y() + distance;
    if (y >= bottomEnd) {
        m_pLevelLayer->setY(bottomEnd);
    } else if (m_nFirstPageIndex >= LibraStrip::kMaxFirstPage && y <= topEnd) {
        m_pLevelLayer->setY(topEnd);
    } else {
        m_pLevelLayer->setY(y);
        // A drag of 40 moves the clouds by 20. When the level layer is stopped at an end, the
        // clouds stand still too.
        m_pYunLayer->setY(std::min(bottomEnd, m_pYunLayer->y() + distance / 2));
    }
}

void UILevelLibra::recyclePages()
{
    if (recycle(m_dequeYunSprites, m_pYunLayer, m_nFirstYunIndex, LibraStrip::kMaxFirstCloud, m_rectView))
        upYunSprite();
    if (recycle(m_dequeLevelLibraInfos, m_pLevelLayer, m_nFirstPageIndex, LibraStrip::kMaxFirstPage, m_rectView))
        upLevelSprite();
}
