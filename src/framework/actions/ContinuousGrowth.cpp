/*
 * Runs a number evenly between two values: `start` and `update` work it out, and `show` formats it
 * and sets it on the label that renders the widget. Both factories end in `create`, which supplies
 * a formatter if none is given.
 */
#include "framework/actions/ContinuousGrowth.h"

#include "core/text/StringTools.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <algorithm>

using namespace engine;

namespace tarv {

ContinuousGrowth* ContinuousGrowth::create(float duration, Value from, Value to, bool floatText, Formatter formatter)
{
    if (!formatter) {
        // `floatText` is captured by copy because the formatter outlives this call. The
        // whole-number cast drops the fraction, so 9.9 shows as 9.
        formatter = [floatText](Value value) {
            return floatText ? StringTools::toString(static_cast<double>(value))
                             : StringTools::toString(static_cast<long long>(value));
        };
    }
    return make<ContinuousGrowth>(duration, from, to, std::move(formatter));
}

ContinuousGrowth* ContinuousGrowth::createGrouped(float duration, long long from, long long to)
{
    return create(duration, from, to, false,
                  [](Value value) { return StringTools::toThousandPlaceString(static_cast<long long>(value)); });
}

ContinuousGrowth::ContinuousGrowth(float duration, Value from, Value to, Formatter formatter)
    : Action(duration), m_fFrom(from), m_fTo(to), m_formatter(std::move(formatter))
{}

void ContinuousGrowth::start(Node* target)
{
    Action::start(target);
    show(m_fFrom);
}

void ContinuousGrowth::update(float t)
{
    // The cap keeps an easing that overshoots from showing a number past the goal.
    show(mix(m_fFrom, m_fTo, std::min(t, 1.0f)));
}

void ContinuousGrowth::show(Value value)
{
    auto* widget = dynamic_cast<Widget*>(target());
    if (auto* label = widget ? dynamic_cast<Label*>(widget->renderer()) : nullptr)
        label->setText(m_formatter(value));
}

} // namespace tarv
