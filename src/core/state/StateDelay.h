#pragma once

namespace tarv {

class State;

/// A change of state that waits for its time.
class StateDelay
{
public:
    /// Begins the wait.
    void setStateUserData(State* oldState, State* newState, float delay, void* data);
    void clear() { *this = {}; }
    /// For a state that is about to go: a change to it is called off, a change from it goes on without it.
    void forget(const State* state);

    bool getIsNeedDelayTime() const { return m_fDelayTime > 0; }
    bool getCanChangelState() const { return m_fNowTime >= m_fDelayTime; }
    void upState(float dt);
    /// Ends the old state and starts the new one.
    void changelState();

    State* getOldState() const { return m_pOldState; }
    State* getNewState() const { return m_pNewState; }
    float getNowTime() const { return m_fNowTime; }
    float getDelayTime() const { return m_fDelayTime; }
    void* getUserData() const { return m_pUserData; }

private:
    float m_fNowTime = 0;
    float m_fDelayTime = 0;
    State* m_pOldState = nullptr;
    State* m_pNewState = nullptr;
    void* m_pUserData = nullptr;
};

} // namespace tarv
