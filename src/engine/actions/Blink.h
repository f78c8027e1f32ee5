#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Hides and shows a node a number of times, and leaves it as it found it.
class Blink : public Action
{
public:
    Blink(float duration, unsigned count) : Action(duration), m_count(count) {}

    void start(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* clone() const override { return make<Blink>(duration(), m_count); }

protected:
    unsigned count() const { return m_count; }
    bool wasVisible() const { return m_wasVisible; }
    bool isSecondHalfOfBlink(float t) const;

private:
    unsigned m_count;
    bool m_wasVisible = true;
};

} // namespace engine
