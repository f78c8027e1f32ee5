/*
 * Runs a percentage evenly between two values and shows it through `showPercent`, which finds out
 * by cast whether the node is a timer or a bar. The two actions differ in where the first value
 * comes from.
 */
#include "framework/actions/MyProgress.h"

#include "engine/graphics/ProgressTimer.h"
#include "engine/ui/LoadingBar.h"

using namespace engine;

namespace tarv {
namespace {

void showPercent(Node* node, float percent)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(node))
        timer->setPercentage(percent);
    else if (auto* bar = dynamic_cast<LoadingBar*>(node))
        bar->setPercent(percent);
}

} // namespace

MyProgressFromTo* MyProgressFromTo::create(float duration, float from, float to)
{
    return make<MyProgressFromTo>(duration, from, to);
}

void MyProgressFromTo::update(float t)
{
    showPercent(target(), mix(m_fFrom, m_fTo, t));
}

MyProgressTo* MyProgressTo::create(float duration, float percent)
{
    return make<MyProgressTo>(duration, percent);
}

void MyProgressTo::start(Node* target)
{
    Action::start(target);
    // Read at each start, so a second run goes on from what is shown then.
    if (const auto* timer = dynamic_cast<ProgressTimer*>(target))
        m_fFrom = timer->percentage();
    else if (const auto* bar = dynamic_cast<LoadingBar*>(target))
        m_fFrom = bar->percent();
}

void MyProgressTo::update(float t)
{
    showPercent(target(), mix(m_fFrom, m_fTo, t));
}

} // namespace tarv
