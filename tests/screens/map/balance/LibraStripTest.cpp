/*
 * Checks the stage-to-page arithmetic of the strip, the scroll position at which each stage opens,
 * and the glide that follows a drag. The glide tests replay timed moves through one helper that
 * adds up the distance covered until the glide stops.
 */
#include "screens/map/balance/LibraStrip.h"

#include "screens/map/balance/Glide.h"

#include <gtest/gtest.h>

using namespace LibraStrip;

namespace {

TEST(LibraStrip, StagesFillThePagesFromTheFourthSlot)
{
    // Page 0 starts at slot 3 and pages hold nine slots, so stage + 2 splits into page and slot:
    // 42 gives 44, which is page 4, slot 8.
    const std::array<int, 3> cases[] = {{1, 0, 3}, {6, 0, 8}, {7, 1, 0}, {42, 4, 8}, {3430, 381, 3}};
    for (const auto& [stage, page, slot] : cases) {
        EXPECT_EQ(pageOf(stage), page) << stage;
        EXPECT_EQ(slotOf(stage), slot) << stage;
        EXPECT_EQ(stageAt(page, slot), stage);
    }
}

TEST(LibraStrip, EveryStageOpensInTheMiddleOrAtAnEndWithTheCloudsHalfAsFar)
{
    constexpr float kHeight = 1152;
    for (int stage = 1; stage <= kLastStage; ++stage) {
        const Scroll scroll = centeredOn(stage, kHeight);
        const float y = scroll.pageOffset + static_cast<float>(pageOf(stage) - scroll.firstPage) * kHeight +
                        placeOf(stage).y * kHeight / kPageHeight;
        if (stage <= 3) {
            ASSERT_EQ(scroll.pageOffset, 0) << stage;
            continue;
        }
        ASSERT_NEAR(y, kHeight / 2, 1) << stage;
        ASSERT_NEAR(static_cast<float>(scroll.firstPage) * kHeight - scroll.pageOffset,
                    2 * (static_cast<float>(scroll.firstCloud) * kHeight - scroll.cloudOffset), 1)
            << stage;
    }
}

float glideAfter(int moves, float distance, int milliseconds)
{
    Glide glide;
    glide.grab(0);
    // This large opposite move would spoil the sum if it counted. Five later moves push it out,
    // four do not.
    glide.record(-5000, 2000);
    for (int move = 1; move <= moves; ++move)
        glide.record(distance, 2000 + move * milliseconds);
    glide.release();

    float travelled = 0;
    while (glide.isRunning())
        travelled += glide.advance(0.001f);
    return travelled;
}

TEST(Glide, OnlyTheLastFiveMovesOfAQuickDragCarryOn)
{
    // Five moves of 20 in 20 ms each make 100 in 100 ms.
    EXPECT_NEAR(glideAfter(5, 20, 20), 750, 2);
    EXPECT_NEAR(glideAfter(9, -20, 20), -750, 2);
    EXPECT_EQ(glideAfter(4, 20, 20), 0);
    EXPECT_EQ(glideAfter(5, 20, 101), 0);
    EXPECT_EQ(glideAfter(5, 20, 0), 0);
}

} // namespace
