/*
 * Drives a state machine in fixed steps and compares the trace its callbacks leave. Requests queue
 * up in changeState and are worked off by upState, so nothing shows until steps runs; each call to
 * steps returns the trace and clears it.
 */
#include "core/state/StateManager.h"

#include <gtest/gtest.h>

#include <utility>

using namespace tarv;

namespace {

// Trace marks: "+" and "-" with a name for start and end, "." for an update, "w" for a wait with
// time left and "W" for one that has run out. The constructor enters a and discards those first
// marks.
struct StateMachine : testing::Test
{
    StateMachine()
    {
        for (const char* name : {"a", "b", "c"}) {
            State* state = machine.createState(name);
            state->setStartState(this, &StateMachine::started);
            state->setEndState([this](State* ended) { events += "-" + ended->getStateName(); });
            state->setUpState([this](State*, float) { events += "."; });
            state->setDelayState(
                [this](State*, State*, StateTime time) { events += time.remainderTime > 0 ? "w" : "W"; });
        }
        machine.startState("a");
        steps(1);
    }

    void started(State* state) { events += "+" + state->getStateName(); }
    State* state(const char* name) const { return machine.getStateWithName(name); }

    std::string steps(int count)
    {
        while (count-- > 0)
            machine.upState(0.2f);
        return std::exchange(events, {});
    }

    StateManager machine;
    std::string events;
};

} // namespace

TEST_F(StateMachine, MakesOneChangeAStepAndHoldsTheQueueWhileOneWaits)
{
    machine.changeState("b", nullptr, 0.5f);
    machine.changeState("b");
    machine.changeState("nowhere");
    // At 0.2 seconds a step, the 0.5 second delay takes three: w, w, W. Only after that change
    // does the queued one restart b; the unknown name leaves no mark.
    EXPECT_EQ(steps(7), ".wwW-a+b-b+b..");
    EXPECT_EQ(state("b")->getBeforState(), state("b"));
    EXPECT_EQ(state("b")->getBeforDifState(), state("a"));
}

TEST_F(StateMachine, SingleAndFinalStatesRefuseChanges)
{
    state("a")->setIsSingleState(true);
    state("b")->setIsFinalState(true);
    for (const char* name : {"a", "b", "c"})
        machine.changeState(name);
    // While a is current and single, the request for a is refused; once b is entered, being final,
    // it refuses c.
    EXPECT_EQ(steps(3), "-a+b...");
}

TEST_F(StateMachine, AChangeStartedFromACallbackIsKept)
{
    // This replaces the recording callback, so b's start leaves no mark.
    state("b")->setStartState([this](State*) { machine.startState("c"); });
    machine.changeState("b");
    EXPECT_EQ(steps(2), "-a.-b+c.");
}

TEST_F(StateMachine, NothingPointsAtARemovedState)
{
    machine.changeState("b");
    machine.changeState("c");
    machine.changeState("a", nullptr, 1);
    steps(4);
    machine.removeState(state("a"));
    EXPECT_EQ(state("b")->getBeforDifState(), nullptr);
    // The waiting change to a went with the state, so c simply runs on.
    EXPECT_EQ(steps(2), "..");

    machine.changeState("b", nullptr, 0.1f);
    steps(1);
    machine.removeState(state("c"));
    // The current state was removed during the wait: b still starts, but no end is reported for c.
    EXPECT_EQ(steps(2), "+b");
}
