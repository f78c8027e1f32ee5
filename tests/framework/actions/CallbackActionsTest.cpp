/*
 * Runs callback actions and reads from the shared `events` string, or from variables bound by
 * reference, which callbacks ran, in which order and with which values. The strings are compared
 * whole, so a callback that runs twice or with a stale argument shows up.
 */
#include "engine/actions/Actions.h"
#include "framework/actions/MyCallFunc.h"
#include "framework/actions/TCallFunc.h"
#include "support/RunningScene.h"

using namespace engine;
using namespace tarv;
using std::string;

namespace {

using CallbackActions = RunningScene;

TEST_F(CallbackActions, UpdatersCarryValuesIntoTheNextRunAndIntoClones)
{
    const Ref<MyCallFunc> action =
        MyCallFunc::create([&](const string& text) { events += text; }, "a", [](string& text) { ++text[0]; });
    // This adds a second callback beside the first. Each run calls both and then updates their
    // values, so a1, b2 and c4 leave d and 8 behind, and the clone taken afterwards starts from
    // those.
    action->initWithFunction([&](double number) { events += std::to_string(static_cast<int>(number)); }, 1,
                             [](double& number) { number *= 2; });
    node->run(repeat(action, 3));
    startAndPass(0);
    node->run(sequence(action->clone(), MyCallFunc::create({}, 0.0)));
    startAndPass(0);

    EXPECT_EQ(events, "a1b2c4d8");
}

TEST_F(CallbackActions, TheNodeHandedOverIsTheTargetedOne)
{
    node->setName("node");
    const auto noteWith = [&](Node* target, auto...) { events += target->name() + " "; };
    scene->run(targeted(node, sequence(MyCallFuncN::create(noteWith, 1.0), MyCallFuncNString::create(noteWith, "x"),
                                       TCallFuncN2<int, int>::create(noteWith, 1, 2))));
    startAndPass(0);

    EXPECT_EQ(events, "node node node ");
}

TEST_F(CallbackActions, OneArgumentRunsItsCopyAndThenItsReference)
{
    string mine = "r";
    auto* action = TCallFunc<string>::create([&](string copy) { events += copy += "!"; }, "v");
    // The clone refers to the same `mine` but still passes "v" by copy. The first run logs v! and
    // r and makes mine rr; the clone logs v! and rr and leaves rrr.
    action->bindReference([&](string& text) { events += text; }, mine, [](string& text) { text += "r"; });
    node->run(sequence(action, action->clone()));
    startAndPass(0);

    EXPECT_EQ(events, "v!rv!rr");
    EXPECT_EQ(mine, "rrr");
}

TEST_F(CallbackActions, TwoArgumentsRunOnlyTheFirstFormThatIsSet)
{
    int total = 0;
    int step = 10;
    auto* action = make<TCallFunc2<int, int>>();
    action->bindMixed([](int& sum, int amount) { sum += amount; }, total, 1);
    action->execute();
    // The mixed form is still bound here, yet the total becomes 1 + 10 = 11. It would be 12 if
    // both forms ran.
    action->bindReferences([](int& sum, int& amount) { sum += amount; }, total, step);
    action->execute();

    EXPECT_EQ(total, 11);
}

} // namespace
