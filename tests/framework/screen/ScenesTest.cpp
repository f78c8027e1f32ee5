/*
 * Drives the stack of screens through screens() and judges the outcome by what a player would
 * meet: the layer in front, the events that layers record, the pixels and the scene's position. A
 * request is made first and then frames are run with step() or wait(), and the checks read the
 * state after those frames. The tests cover pausing and resuming, opening with and without a
 * transition, dialogs and stacked layers, shaking, and toasts. Reference counts show whether a
 * replaced screen was really released.
 */
#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Snapshot.h"
#include "engine/scene/Stage.h"
#include "engine/transitions/Transition.h"
#include "framework/ScreenTest.h"

using namespace engine;
using namespace tarv;

namespace {

using Scenes = ScreenTest;

TEST_F(Scenes, APausedSceneShowsFrozenBehindTheNewOneAndThenGoesOn)
{
    layer->addChild(make<ColorLayer>(kWhite));
    // The action would fire after one second. The wait of two seconds under the dialog outlasts
    // it, so the absence of "late " from the first events shows that the paused layer's actions
    // stood still.
    layer->run(sequence(delay(1), call([this] { events += "late "; })));
    screens().pauseScene(makeDialog("dialog").get(), true, {0, 0, 0, 128});
    wait(2);
    back();
    EXPECT_EQ(takeEvents(), "dialog:down dialog:up ");
    // Black at alpha 128 over the white layer leaves 255 * (1 - 128 / 255) = 127, so the paused
    // scene must still be drawn beneath the dialog.
    EXPECT_NEAR(screenshot().at(5, 5).g, 127, 2);

    screens().resumeScene();
    wait(2);
    EXPECT_EQ(takeEvents(), "late ");
    EXPECT_EQ(front(), layer);
}

TEST_F(Scenes, ResumingNeverGoesPastTheOpenedScene)
{
    screens().pauseScene(makeLayer("first"));
    screens().pauseScene(makeLayer("second"));
    step();
    screens().resumeToRootScene();
    // Nothing is stacked any more after the return to the root, so these two surplus calls must
    // leave the opened layer in front and active.
    screens().resumeScene();
    screens().resumeScene();
    step();

    EXPECT_EQ(front(), layer);
    EXPECT_TRUE(layer->isActive());
}

TEST_F(Scenes, OpeningASceneLetsGoOfAllThatWereStacked)
{
    // Holding a reference keeps the layer readable after the stack has dropped it. A count of 1 at
    // the end means that this reference is the only one left.
    const Ref<UILayer> pushed = makeLayer("pushed");
    screens().pauseScene(pushed.get());
    step();
    screens().pauseScene(makeLayer("top"));
    step();

    screens().openScene(makeLayer("next"));
    wait(0.1f);
    // The layers stacked before the opening must be gone for good, so resuming here has nothing to
    // return to and "next" stays in front.
    screens().resumeScene();
    step();

    EXPECT_EQ(front()->name(), "next");
    EXPECT_EQ(layer->referenceCount(), 1);
    EXPECT_EQ(pushed->referenceCount(), 1);
}

TEST_F(Scenes, TransitionTypesChooseTheEnginesTransitionAndItsDirection)
{
    // Fields left out of a param keep their defaults. The rows show that direction depends on the
    // type as well as the param: backwards reverses the page turn of type 9 but not the jump of
    // type 1, and type 18 is reversed until orientation 1 is given.
    const struct
    {
        int type;
        TransitionParam param;
        TransitionKind kind;
        bool reversed;
    } cases[] = {{1, {.backwards = true}, TransitionKind::JumpZoom, false},
                 {9, {.backwards = true}, TransitionKind::PageTurn, true},
                 {18, {}, TransitionKind::FlipHorizontal, true},
                 {18, {.orientation = 1}, TransitionKind::FlipHorizontal, false},
                 {19, {}, TransitionKind::FlipVertical, false},
                 {21, {}, TransitionKind::FlipHorizontal, true},
                 {22, {}, TransitionKind::FlipVertical, false},
                 {22, {.orientation = 4}, TransitionKind::FlipVertical, true},
                 {23, {.orientation = 3}, TransitionKind::FlipAngular, false},
                 {24, {}, TransitionKind::ShrinkGrow, false},
                 {28, {}, TransitionKind::MoveInFromBottom, false},
                 {33, {}, TransitionKind::SlideInFromBottom, false}};
    for (const auto& [type, param, kind, reversed] : cases) {
        const Transition* transition = makeTransition(static_cast<TransitionType>(type), param);
        EXPECT_EQ(transition->kind(), kind) << type;
        EXPECT_EQ(transition->isReversed(), reversed) << type;
    }

    // Type 34 gets no transition even though a duration of one second is passed, so the screen is
    // ready after a single step. The cross fade below is still busy at 0.9 s and done by 1.1 s.
    screens().openScene(makeLayer("plain"), static_cast<TransitionType>(34), {.duration = 1});
    step();
    EXPECT_TRUE(isReady());
    screens().openScene(makeLayer("faded"), TransitionType::CrossFade, {.duration = 1});
    wait(0.9f);
    EXPECT_FALSE(isReady());
    wait(0.2f);
    EXPECT_TRUE(isReady());
}

TEST_F(Scenes, StackedLayersStandBetweenTheScreenAndItsDialogs)
{
    screens().showDialog(makeDialog("dialog"));
    screens().showLayer(makeLayer("stacked"));
    step();
    EXPECT_EQ(front()->name(), "dialog");

    screens().closeAllDialog();
    step();
    EXPECT_EQ(front()->name(), "stacked");

    screens().closeLayer();
    // Only one layer was stacked, so the second close finds none and must not take away the screen
    // itself.
    screens().closeLayer();
    step();
    EXPECT_EQ(front(), layer);
}

TEST_F(Scenes, AShakeStaysWithinItsStrengthAndEndsWhereItBegan)
{
    screens().shakeScene(0.5f, 10, 15);
    wait(0.3f);
    // Takes over from the first shake before that has ended. Its strength is 20 across and 0 down,
    // so y must stay exactly 0 from here on.
    screens().shakeScene(0.5f, Size{20, 0}, 0);
    wait(2);
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame, step()) {
        farthest = std::max(farthest, std::abs(scene().x()));
        EXPECT_EQ(scene().y(), 0);
    }
    // More than 10 proves that the second strength is in force and that the scene still shakes two
    // seconds later; 20 is the bound it may not cross.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(10), testing::Le(20)));

    screens().unShakeScene();
    wait(0.2f);
    EXPECT_EQ(scene().position(), Vec2());

    screens().shakeSceneOnly(0.5f, 10, 0);
    // No unShakeScene() is called this time: this kind of shake must end by itself and put the
    // scene back.
    wait(0.6f);
    EXPECT_EQ(scene().position(), Vec2());
}

TEST_F(Scenes, AToastShowsForTwoSecondsAndKeepsItsFontSize)
{
    screens().showToast("first", 40);
    screens().showToast("ten bytes!");
    wait(1);
    // The pointer is used again after the toast has gone, so the backing must be hidden and not
    // destroyed.
    const Node* backing = scene().find("UIScene_Toast_BG");
    EXPECT_EQ(drive::textOf(*scene().find("UIScene_Toast")), "ten bytes!");
    EXPECT_EQ(backing->size(), Size(220, 88));
    EXPECT_EQ(backing->displayedColor().a, 68);

    // Brings the total to 2.1 s, just past the two seconds a toast stays.
    wait(1.1f);
    EXPECT_FALSE(backing->isShown());
}

} // namespace
