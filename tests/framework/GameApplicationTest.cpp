/*
 * Launches the game under different options and checks what comes of them: the visible area, the
 * clock, the countdowns and the stored progress. The options are filled in before startEmpty(),
 * because the launch reads them. Where a test needs more than one launch, inEarlierRun() encloses
 * the ones that come before.
 */
#include "engine/scene/View.h"
#include "framework/screen/UILayer.h"
#include "platform/JniAbout.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using GameApplicationTest = GameTest;

TEST_F(GameApplicationTest, KeepsTheVisibleAreaCentredOnEveryShapeOfFrame)
{
    // For 1920x1080 the area is 2048x1152, and (1536 - 1152) / 2 = 192 centres it on the height of
    // 1536. For 1024x2048 the height of 4096 gives -1280 in the same way.
    const struct
    {
        int width;
        int height;
        Rect visible;
    } cases[] = {{1024, 768, {0, 0, 2048, 1536}},
                 {1920, 1080, {0, 192, 2048, 1152}},
                 {2160, 1080, {0, 192, 2304, 1152}},
                 {2400, 1080, {0, 192, 2560, 1152}},
                 {1024, 2048, {0, -1280, 2048, 4096}}};
    for (const auto& frame : cases) {
        options.width = frame.width;
        options.height = frame.height;
        inEarlierRun([&] {
            startEmpty();
            EXPECT_EQ(view().visibleRect(), frame.visible) << frame.width << "x" << frame.height;
        });
    }
}

TEST_F(GameApplicationTest, FailsToLaunchWithoutAFirstScreen)
{
    EXPECT_THROW(launch(options, [] { return nullptr; }), drive::Failure);
}

TEST_F(GameApplicationTest, AppliesTheTimeSpentInTheBackgroundToTheCountdowns)
{
    startEmpty();
    player().setHarvestRewardTime(1000);

    away(600);

    EXPECT_NEAR(player().getHarvestRewardTime(), 400, 1.5);
}

TEST_F(GameApplicationTest, RunsOnTheDeviceClockWhenTheNetworkTimeCannotBeHad)
{
    options.offline = true;
    startEmpty();

    EXPECT_FALSE(tarv::JniAbout::getInstance()->getIsAsynNetTime());
}

TEST_F(GameApplicationTest, FindsWhatAnEarlierRunSavedAndNothingElse)
{
    givenPlayer([](UserData& player) { advanceTo(player, 30); });
    inEarlierRun([&] {
        startEmpty();
        advanceTo(player(), 40);
        wait(100);
    });
    const long long firstStart = drive::Options{}.time;

    startEmpty();

    EXPECT_EQ(player().getActiveStage(), 30);
    // The stage falls back to the saved 30, but the 100 seconds waited in the earlier run still
    // count, as 100'000 milliseconds.
    EXPECT_GE(now(), firstStart + 100'000);
}

} // namespace
