/*
 * Checks counts, jumps, shakes, progress bars and batches of actions. Most tests call start() and
 * seek() by hand, which gives exact values at a chosen time without running frames. Where actions
 * must add up or follow one another, they run through the layer and wait() instead. The layer and
 * the `events` log come from the fixture.
 */
#include "engine/actions/Actions.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "framework/ScreenTest.h"
#include "framework/actions/ContinuousGrowth.h"
#include "framework/actions/JumpAttenuate.h"
#include "framework/actions/MyActionManager.h"
#include "framework/actions/MyProgress.h"
#include "framework/actions/Shake.h"

#include <cmath>

using namespace engine;
using namespace tarv;

namespace {

using IntervalActions = ScreenTest;

TEST_F(IntervalActions, ACountPassesThroughItsValuesAndEndsOnTheExactTotal)
{
    // Halfway from 10 to 3 is 6.5, shown as 6 unless decimals are asked for. 16'777'217 is one
    // more than a float can hold exactly and 9'007'199'254'740'993 one more than a double can, so
    // rounding on the way would show in the last digit.
    const struct
    {
        Action* count;
        std::array<const char*, 3> texts;
    } cases[] = {
        {ContinuousGrowth::create(1, 10, 3), {"10", "6", "3"}},
        {ContinuousGrowth::create(1, 10, 3, true), {"10.000000", "6.500000", "3.000000"}},
        {ContinuousGrowth::createGrouped(1, 16'777'217, 16'777'221), {"16,777,217", "16,777,219", "16,777,221"}},
        {ContinuousGrowth::createGrouped(1, 1, 9'007'199'254'740'993),
         {"1", "4,503,599,627,370,497", "9,007,199,254,740,993"}}};
    auto* label = make<Text>();
    for (const auto& [count, texts] : cases) {
        count->start(label);
        EXPECT_EQ(label->text(), texts[0]);
        count->seek(0.5f);
        EXPECT_EQ(label->text(), texts[1]);
        count->seek(1);
        EXPECT_EQ(label->text(), texts[2]);
    }
}

TEST_F(IntervalActions, JumpsDieAwayAndReachTheirHeightWithTheLandingJump)
{
    const auto halved = [](float height) { return height / 2; };
    // Two jumps in one second peak at 0.25 and 0.75, where the height of 50 is damped by exp(-t),
    // and touch down at 0.5. With landing jump 1 the full rise of 80 is reached when the first
    // jump ends, so y is 10 + 80 = 90. With no jumps x still moves evenly, but y takes its whole
    // rise at once.
    const struct
    {
        Action* jump;
        float t;
        Vec2 position;
    } cases[] = {{JumpAttenuateTo::create(1, {10, 10}, 50, 2), 0.25f, {10, 10 + 50 * std::exp(-0.25f)}},
                 {JumpAttenuateTo::create(1, {10, 10}, 50, 2), 0.75f, {10, 10 + 50 * std::exp(-0.75f)}},
                 {JumpAttenuateTo::create(1, {110, 90}, 50, 2)->clone(), 0.5f, {60, 50}},
                 {JumpAttenuateBy::create(1, {100, 80}, 50, 2, 1), 0.5f, {60, 90}},
                 {JumpAttenuateBy::create(1, {}, 50, 1, 0, 4), 0.5f, {10, 35}},
                 {JumpAttenuateBy::create(1, {}, 60, 1, halved), 0.5f, {10, 40}},
                 {JumpAttenuateBy::create(1, {100, 80}, 50, 0), 0.1f, {20, 90}}};
    for (const auto& [jump, t, position] : cases) {
        layer->setPosition(10, 10);
        jump->start(layer);
        jump->seek(t);
        EXPECT_NEAR(layer->position().distanceTo(position), 0, 0.001) << position.x << ", " << position.y;
    }
    // A negative number of jumps gives no action at all, so callers have to expect null.
    EXPECT_EQ(JumpAttenuateTo::create(1, {}, 50, -1), nullptr);
}

TEST_F(IntervalActions, AJumpAddsUpWithAnotherMove)
{
    // Both actions move the same layer in the same frames. The 40 of the second survives only if
    // the jump adds its own steps instead of writing an absolute position.
    layer->run(together(JumpAttenuateBy::create(1, {100, 0}, 50, 3), moveBy(1, {0, 40})));
    wait(1.1f);

    EXPECT_NEAR(layer->position().distanceTo({100, 40}), 0, 0.01);
}

TEST_F(IntervalActions, AShakeWaitsForItsIntervalAndUsesEachAmplitudeOnBothSides)
{
    Shake* shake = Shake::create(10, 100, 2);
    shake->start(layer);
    shake->seek(0.4f);
    EXPECT_EQ(layer->position(), Vec2());

    std::vector<float> xs;
    // Three jolts are needed because the first may go to either side. A jolt to the left is
    // followed by one of the same size to the right, and that pair begins at index 0 or 1.
    for (int jolt = 1; jolt <= 3; ++jolt) {
        shake->seek(static_cast<float>(jolt));
        xs.push_back(layer->x());
    }
    const std::size_t out = xs[0] < 0 ? 0 : 1;
    EXPECT_LE(xs[out], -1);
    EXPECT_EQ(xs[out + 1], -xs[out]);
}

TEST_F(IntervalActions, ABarFillsFromWhereItIsOrFromWhereItIsTold)
{
    auto* bar = make<LoadingBar>(Picture{}, 20);
    Action* fill = MyProgressTo::create(1, 60);
    fill->start(bar);
    fill->seek(0.5f);
    EXPECT_FLOAT_EQ(bar->percent(), 40);

    // Reversed, it runs from 100 to 0 and ignores the 40 at which the bar stands, so a quarter of
    // the time leaves 75.
    Action* drain = MyProgressFromTo::create(1, 0, 100)->reverse();
    drain->start(bar);
    drain->seek(0.25f);
    EXPECT_FLOAT_EQ(bar->percent(), 75);
}

TEST_F(IntervalActions, BatchesRunOneAfterAnotherAndWhatNobodyHoldsIsDropped)
{
    const auto after = [&](float seconds, const std::string& event) {
        return Ref<Action>(sequence(delay(seconds), call([this, event] { events += event; })));
    };
    // The array keeps these four alive until the end of the test. The "abandoned" action below has
    // no such holder, and being queued does not save it.
    const std::array held{after(1, "slow "), after(0.1f, "quick "), after(0, "second "), after(0, "unqueued ")};
    MyActionManager manager;
    manager.addAction(layer, held[0]);
    manager.addAction(layer, held[1]);
    manager.runAction();
    // Nothing new has been queued since the last call, and such an empty batch must not hold up
    // the next one.
    manager.runAction();
    manager.addAction(layer, after(0, "abandoned "));
    manager.addAction(layer, held[2]);
    manager.runAction();
    // No runAction() follows, so this one stays out of every batch and its name is missing from
    // the log.
    manager.addAction(layer, held[3]);

    // The manager gets its time from here. The members of a batch run together, so quick ends
    // before slow, while second waits for both.
    layer->schedule("batches", [&](float elapsed) { manager.updata(elapsed); });
    wait(2);

    EXPECT_EQ(events, "quick slow second ");
}

} // namespace
