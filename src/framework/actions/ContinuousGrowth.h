#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <string>

namespace tarv {

/// Counts a text widget from one number to another. On any other node it only takes its time.
class ContinuousGrowth : public engine::Action
{
public:
    /// Wide enough for every 64-bit total.
    using Value = long double;
    using Formatter = std::function<std::string(Value)>;

    /// Without a formatter the value shows as a whole number, or with six decimals if `floatText` is set.
    static ContinuousGrowth* create(float duration, Value from, Value to, bool floatText = false,
                                    Formatter formatter = {});
    /// Whole numbers with thousands separators, as the coin and diamond counters show them.
    static ContinuousGrowth* createGrouped(float duration, long long from, long long to);

    ContinuousGrowth(float duration, Value from, Value to, Formatter formatter);

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    void show(Value value);

    Value m_fFrom;
    Value m_fTo;
    Formatter m_formatter;
};

} // namespace tarv
