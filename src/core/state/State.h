#pragma once

#include <functional>
#include <string>

namespace tarv {

class StateDelay;

/// How far the wait before a delayed change has come, in seconds.
struct StateTime
{
    float interval = 0;
    float delayTime = 0;
    float remainderTime = 0;
};

/// One named state of a `StateManager`, made of callbacks. Each setter also takes an object and its member function.
class State
{
public:
    using Handler = std::function<void(State*)>;
    using UpHandler = std::function<void(State*, float dt)>;
    using DelayHandler = std::function<void(State*, State* next, StateTime)>;
    using EventHandler = std::function<void(State*, std::string event, void* data)>;

    explicit State(std::string name) : m_sName(std::move(name)) {}

    void setStartState(Handler handler) { m_onStart = std::move(handler); }
    void setEndState(Handler handler) { m_onEnd = std::move(handler); }
    void setUpState(UpHandler handler) { m_onUpdate = std::move(handler); }
    /// Called instead of the update while a delayed change away from this state waits.
    void setDelayState(DelayHandler handler) { m_onDelay = std::move(handler); }
    void setEventProcess(EventHandler handler) { m_onEvent = std::move(handler); }

    void setStartState(auto* target, auto member) { setStartState(std::bind_front(member, target)); }
    void setEndState(auto* target, auto member) { setEndState(std::bind_front(member, target)); }
    void setUpState(auto* target, auto member) { setUpState(std::bind_front(member, target)); }
    void setDelayState(auto* target, auto member) { setDelayState(std::bind_front(member, target)); }
    void setEventProcess(auto* target, auto member) { setEventProcess(std::bind_front(member, target)); }

    void startState();
    void upState(float dt);
    /// Also forgets the previous state and the user data.
    void endState();
    void delayState(float dt, const StateDelay* wait);
    void processEvent(const std::string& event, void* data);

    const std::string& getStateName() const { return m_sName; }
    /// What came with the change that entered this state.
    void* getUserData() const { return m_pUserData; }
    void setUserData(void* data) { m_pUserData = data; }
    /// The state that was current when this one was entered, which may be this one.
    State* getBeforState() const { return m_pBeforState; }
    void setBeforState(State* state) { m_pBeforState = state; }
    /// The last state of another name before this one.
    State* getBeforDifState() const { return m_pBeforDifState; }
    void setBeforDifState(State* state) { m_pBeforDifState = state; }
    /// No change leaves a final state.
    bool getIsFinalState() const { return m_bIsFinal; }
    void setIsFinalState(bool isFinal) { m_bIsFinal = isFinal; }
    /// A single state refuses a change to itself.
    bool getIsSingleState() const { return m_bIsSingle; }
    void setIsSingleState(bool isSingle) { m_bIsSingle = isSingle; }
    /// Free for the owner.
    void* getHost() const { return m_pHost; }
    void setHost(void* host) { m_pHost = host; }

private:
    std::string m_sName;
    Handler m_onStart;
    Handler m_onEnd;
    UpHandler m_onUpdate;
    DelayHandler m_onDelay;
    EventHandler m_onEvent;
    void* m_pUserData = nullptr;
    void* m_pHost = nullptr;
    State* m_pBeforState = nullptr;
    State* m_pBeforDifState = nullptr;
    bool m_bIsFinal = false;
    bool m_bIsSingle = false;
};

} // namespace tarv
