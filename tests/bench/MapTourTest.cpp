#include "bench/game/MapTour.h"

#include "board/data/CommonData.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"
#include "sweep/Journey.h"

namespace {

/// A player who has won every level below the one before `GetParam()` and then wins that one on a journey, as the
/// benchmark's first levels end, and comes to rest on the map.
class MapTour : public GameTest, public testing::WithParamInterface<int>
{
protected:
    MapTour()
    {
        options.seed = 1;
        givenPlayerAt(GetParam() - 1, 1'000'000);
    }
};

// At each level where the map celebrates, teaches or opens something as the player arrives, and at a new page.
TEST_P(MapTour, TurnsEveryPageAfterTheLevelThatOpensSomething)
{
    sweep::JourneyResult result;
    sweep::Journey journey(options, result);
    journey.travel({.level = GetParam(), .mostHarvests = 1000});
    journey.restOnMap();
    ASSERT_FALSE(result.fault) << result.fault.text.data();
    drive::Driver& driver = journey.driver();

    bench::visitAllPages(driver, bench::pageOf(result.level));
    EXPECT_EQ(driver.frontName(), "UISelectLevel");
    EXPECT_EQ(UserData::getInstance()->getNowSelectScene(), bench::pageOf(result.level));
}

INSTANTIATE_TEST_SUITE_P(UnlockLevels, MapTour,
                         testing::Values(CommonData::m_nUnlockHarvestLevel, CommonData::m_nUnlockTaskLevel,
                                         CommonData::m_nUnlockFreeLevel, CommonData::m_nUnlockMultipeButton,
                                         CommonData::m_nUnlockPetsLevel, CommonData::m_nUnlockSlotLevel,
                                         CommonData::m_nUnlockRewardLevel, CommonData::m_nUnlockLibraLevel,
                                         // Gift boxes, the second after the tasks, and the first level of a page.
                                         8, 48, 201));

} // namespace
