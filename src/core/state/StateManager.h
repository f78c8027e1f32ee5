#pragma once

#include "core/state/State.h"
#include "core/state/StateDelay.h"

#include <deque>
#include <map>
#include <memory>

namespace tarv {

/// A change of state that has been asked for.
struct StateData
{
    std::string name;
    void* userData = nullptr;
    float delayTime = 0;
};

/// A state machine that its owner steps once a frame. Changes are queued, and a step makes at most one, so
/// callbacks may ask for further changes. A change to a name that no state has is dropped.
class StateManager
{
public:
    State* createState(const std::string& name);
    /// Takes ownership, and replaces another state of the same name.
    void addState(State* state);
    /// Deletes the state that is registered under this one's name.
    void removeState(State* state);
    State* getStateWithName(const std::string& name) const;
    State* getNowState() const { return m_pNowState; }

    /// Queues a change in place of all that are queued.
    void startState(const std::string& name, void* data = nullptr, float delay = 0);
    /// Queues a change, unless the current state is final, or is single and has that name.
    void changeState(const std::string& name, void* data = nullptr, float delay = 0);

    void upState(float dt);
    void processEvent(const std::string& event, void* data = nullptr);

private:
    void applyNextChange();
    void makeCurrent(State* state);

    std::map<std::string, std::unique_ptr<State>> m_mapStates;
    State* m_pNowState = nullptr;
    State* m_pLastDifState = nullptr;
    StateDelay m_cWait;
    std::deque<StateData> m_queue;
};

} // namespace tarv
