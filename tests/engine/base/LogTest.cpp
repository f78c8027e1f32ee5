/*
 * Checks that a repeated report is listed once and that taking the list empties it.
 */
#include "engine/base/Log.h"

#include <gmock/gmock.h>

TEST(Log, MissingThingsAreReportedOnceEach)
{
    engine::reportMissing("frame", "a.png");
    engine::reportMissing("frame", "a.png");
    EXPECT_THAT(engine::takeMissingReports(), testing::ElementsAre("frame a.png"));
    EXPECT_THAT(engine::takeMissingReports(), testing::IsEmpty());
}
