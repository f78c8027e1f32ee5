#pragma once

#include "engine/actions/Blink.h"

namespace tarv {

/// A blink that begins by inverting the node's visibility, so a hidden node flashes up at once.
class BlinkM : public engine::Blink
{
public:
    static BlinkM* create(float duration, unsigned blinks) { return engine::make<BlinkM>(duration, blinks); }

    using Blink::Blink;

    void update(float t) override;
    Action* clone() const override { return create(duration(), count()); }
};

} // namespace tarv
