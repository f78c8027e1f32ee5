/*
 * Plays transitions from a red scene to a green one and judges them by the pixels at chosen
 * moments. The helpers first show red directly and then start the transition over it, so each run
 * begins from the same state, even after an earlier one. Time moves only when a test steps the
 * stage.
 */
#include "engine/transitions/Transition.h"

#include "support/DrawnScene.h"

using namespace engine;
using enum TransitionKind;

namespace {

/// Goes from a red scene to a green one in a second.
class Transitions : public DrawnScene
{
protected:
    Transitions() { view().setDesignSize({200, 200}); }

    // The step of zero length puts the replacement into effect without using up any of the
    // transition's time. Without a transition the scene changes at once.
    Scene* show(Color color, Transition* transition = nullptr)
    {
        auto* next = make<Scene>();
        addBox({0, 0, 200, 200}, color, next);
        stage().replaceScene(next, transition);
        stage().step(0);
        return next;
    }

    Scene* playUntil(TransitionKind kind, float seconds)
    {
        show(kRed);
        Scene* next = show(kGreen, make<Transition>(kind, 1));
        startAndPass(seconds);
        return next;
    }

    // Counts exact matches only, so a blend of red and green belongs to neither.
    static double shareOf(Color color)
    {
        const Image frame = screenshot();
        return static_cast<double>(std::ranges::count(frame.pixels, color)) / static_cast<double>(frame.pixels.size());
    }
};

// The old scene fills the frame at 0, and at 0.4 neither colour does. At 0.4 + 0.5999 = 0.9999 the
// new scene must all but have taken over while the transition is still running, so that its end at
// one second brings no visible jump.
TEST_F(Transitions, EveryKindLeadsFromTheOldSceneToTheNewWithoutAJump)
{
    for (int kind = 0; kind < kTransitionKindCount; ++kind) {
        SCOPED_TRACE(kind);
        playUntil(static_cast<TransitionKind>(kind), 0);
        EXPECT_GT(shareOf(kRed), 0.99);
        stage().step(0.4f);
        EXPECT_LT(shareOf(kRed), 0.9);
        EXPECT_LT(shareOf(kGreen), 0.9);
        stage().step(0.5999f);
        EXPECT_THAT(colorAt({100, 100}), LooksLike(kGreen));
        EXPECT_LT(shareOf(kRed), 0.01);
        EXPECT_TRUE(stage().isInTransition());
        stage().step(0.01f);
        EXPECT_FALSE(stage().isInTransition());
        EXPECT_EQ(shareOf(kGreen), 1);
    }
}

TEST_F(Transitions, GoTheWayTheirNameSays)
{
    // Each row names a point that must be new and one that must still be old after 0.4 of the way.
    // An even wipe from the left across 200 would stand at 80, past x = 10 but well short of 190.
    constexpr Vec2 left{10, 105}, right{190, 105}, bottom{105, 54}, top{105, 146}, middle{100, 100};
    const std::tuple<TransitionKind, Vec2, Vec2> newThenOld[] = {{RadialWipeClockwise, right, left},
                                                                 {RadialWipeAnticlockwise, left, right},
                                                                 {HorizontalWipe, left, right},
                                                                 {VerticalWipe, top, bottom},
                                                                 {WipeOutwards, middle, left},
                                                                 {WipeInwards, left, middle},
                                                                 {PageTurn, right, left},
                                                                 {TilesToTopRight, {5, 54}, {195, 146}},
                                                                 {RowsUpwards, bottom, top},
                                                                 {RowsDownwards, top, bottom},
                                                                 {MoveInFromLeft, left, right},
                                                                 {MoveInFromTop, top, bottom},
                                                                 {SlideInFromRight, right, left},
                                                                 {SlideInFromBottom, bottom, top}};
    for (const auto& [kind, showsNew, showsOld] : newThenOld) {
        SCOPED_TRACE(static_cast<int>(kind));
        playUntil(kind, 0.4f);
        // Compared exactly: at these points no kind in the table may mix the scenes.
        EXPECT_EQ(colorAt(showsNew), kGreen);
        EXPECT_EQ(colorAt(showsOld), kRed);
    }
}

// The listeners sit on the incoming scene, which is half visible but must not hear touches or keys
// yet. Showing a third scene without a transition then ends the running one on the spot, with
// nothing of red or green left.
TEST_F(Transitions, HoldBackInputAndGiveWayToAnotherScene)
{
    Scene* next = playUntil(CrossFade, 0.5f);
    next->setTouchListener([this](TouchPhase, const Touches&) { events += "touch"; });
    next->setKeyListener([this](KeyPhase, Key) { events += "key"; });
    stage().touch(TouchPhase::Began, {1, 1});
    stage().touch(TouchPhase::Ended, {1, 1});
    stage().key(KeyPhase::Released, Key::Back);
    EXPECT_EQ(events, "");

    show(kBlue);
    EXPECT_FALSE(stage().isInTransition());
    EXPECT_EQ(shareOf(kBlue), 1);
}

} // namespace
