#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace engine {

/// An action that takes no time and calls a function; the base of custom callback actions.
class CallAction : public Action
{
public:
    CallAction() = default;
    explicit CallAction(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    /// Runs once each time the action is reached.
    virtual void execute();

    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return make<CallAction>(m_function); }

private:
    std::function<void(Node*)> m_function;
    bool m_executed = false;
};

} // namespace engine
