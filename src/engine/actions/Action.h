#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// A change to a node over time, and the base of all custom actions. Most only override `start` and `update`.
/// The ready-made ones are in Actions.h.
class Action : public Object
{
public:
    /// A negative duration counts as 0.
    explicit Action(float duration = 0) { setDuration(duration); }

    float duration() const { return m_duration; }
    float elapsed() const { return m_elapsed; }
    bool isDone() const { return m_done; }
    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Begins, or begins again, on a node.
    virtual void start(Node* target);
    /// Called once for each start: at the end, or when the action is stopped early.
    virtual void stop() {}
    /// Lets a frame's time pass. In the first step none passes.
    virtual void step(float elapsed);
    /// Goes forward to so many seconds after the start; how groups drive their members.
    virtual void seek(float seconds);
    /// Shows the state at `t`, which runs from 0 to 1 (and beyond under elastic easing).
    virtual void update(float t) = 0;
    /// An unstarted copy, or null if this kind of action cannot be copied.
    virtual Action* clone() const { return nullptr; }

protected:
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }
    void setElapsed(float seconds) { m_elapsed = seconds; }
    void finishIfDue() { m_done = m_elapsed >= m_duration; }

private:
    friend class ActionRunner;

    Node* m_target = nullptr;
    /// The node whose `run` started this action, for as long as it runs.
    Node* m_owner = nullptr;
    float m_duration = 0;
    float m_elapsed = 0;
    int m_tag = -1;
    bool m_isFirstStep = true;
    bool m_done = false;
    bool m_listed = false;
};

} // namespace engine
