/*
 * Runs actions on a node in a running scene and checks where the node is, or which callbacks have
 * been noted, after chosen steps of time. The steps are often longer or shorter than the actions,
 * since time left over by one action has to pass to the next.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Blink.h"
#include "support/RunningScene.h"

using namespace engine;

using Actions = RunningScene;

TEST_F(Actions, ALongFrameRunsEveryCallbackOnceAndInOrder)
{
    // One step of 5 seconds covers the whole chain. The negative delay takes no time, and a repeat
    // of 0 rounds leaves out "x".
    node->run(sequence(call(note("a")), delay(0.1f), together(call(note("b")), moveTo(0.1f, {10, 0})),
                       repeat(sequence(delay(-1), call(note("c"))), 3), repeat(call(note("x")), 0), call(note("d"))));
    startAndPass(5);
    stage().step(5);
    EXPECT_EQ(events, "abcccd");
    EXPECT_EQ(node->x(), 10);
    EXPECT_EQ(node->actionCount(), 0u);
}

TEST_F(Actions, MovesAddUpAndReadTheirStartWhenTheyStart)
{
    // The two moves share the first second. The moveTo then starts from (100, 40), where both have
    // brought the node, so half a second later x is 50.
    node->run(sequence(moveBy(1, {100, 0}), moveTo(1, {0, 0})));
    node->run(moveBy(1, {0, 40}));
    startAndPass(0.5f);
    EXPECT_EQ(node->position(), Vec2(50, 20));
    stage().step(0.5f);
    EXPECT_EQ(node->position(), Vec2(100, 40));
    stage().step(0.5f);
    EXPECT_EQ(node->x(), 50);
}

TEST_F(Actions, RotateToCorrectsByOneTurnOnly)
{
    // The start is first brought within one turn, then a way longer than half a turn is corrected
    // by 360. From 10 to 350 the way is 340, which becomes -20, so halfway is 0. From 0 to 720 one
    // correction still leaves 360, so halfway is 180.
    const struct
    {
        float from, to, halfway;
    } cases[] = {{0, 720, 180}, {360, 720, 180}, {10, 350, 0}, {350, 10, 360}, {0, 180, 90}, {740, 40, 30}};
    for (const auto& [from, to, halfway] : cases) {
        node->setRotation(from);
        node->run(rotateTo(1, to));
        startAndPass(0.5f);
        EXPECT_FLOAT_EQ(node->rotation(), halfway) << from << " to " << to;
        node->stopAllActions();
    }
}

TEST_F(Actions, AnEarlyStopReachesTheStopHookAndSkipsCallbacks)
{
    // The blink is wrapped three deep, and has hidden the node by the time it is stopped. The stop
    // must get through to it, or the node would stay invisible.
    node->run(sequence(targeted(node, easeSineIn(make<Blink>(1, 1))), call(note("late"))), 7);
    node->run(sequence(delay(1), call(note("late"))), 7);
    node->run(sequence(delay(1), call(note("kept"))), 8);
    startAndPass(0.1f);
    ASSERT_FALSE(node->isVisible());
    node->stopActions(7);
    EXPECT_TRUE(node->isVisible());
    stage().step(2);
    EXPECT_EQ(events, "kept");
}

TEST_F(Actions, WaitOffStageAndMayRemoveTheirOwnNode)
{
    Ref<Node> late = make<Node>();
    late->run(sequence(removeSelf(), call(note("after")), delay(1), call(note("never"))));
    startAndPass(1);
    EXPECT_EQ(events, "");
    node->addChild(late);
    // With this reference gone the tree holds the node, so removing itself could destroy it in the
    // middle of its own sequence.
    late = nullptr;
    startAndPass(2);
    EXPECT_EQ(events, "after");
    EXPECT_EQ(node->childCount(), 0u);
}

TEST_F(Actions, RepeatingForeverLosesNoTimeBetweenRounds)
{
    node->run(sequence(delay(1), repeatForever(moveBy(1, {10, 0})))->clone());
    stage().step(0);
    // Four frames of 0.25 use up the delay, and twelve of 0.75 make 9 seconds at 10 units each.
    // Rounds end in the middle of frames, so dropping the rest would fall short of 90.
    for (int frame = 0; frame < 16; ++frame)
        stage().step(frame < 4 ? 0.25f : 0.75f);
    EXPECT_FLOAT_EQ(node->x(), 90);
}

TEST_F(Actions, ElasticEasingOvershootsAndEndsExactly)
{
    node->run(easeElasticOut(scaleTo(1, 2), 0.8f));
    startAndPass(0.4f);
    EXPECT_GT(node->scale(), 2);
    stage().step(1);
    EXPECT_EQ(node->scale(), 2);
}
