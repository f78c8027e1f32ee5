/*
 * Covers the pet book: what a full group is worth, how trading groups changes the purse and the
 * collection, and how the dialog closes. The trade is made in an earlier run and read back after a
 * new start, which shows that it was saved without a separate save call.
 */
#include "screens/map/pets/UIPets.h"

#include "engine/render/TextureCache.h"
#include "progress/pets/PetManager.h"
#include "progress/player/UserData.h"
#include "support/GameTest.h"

using namespace testing;

namespace {

class UIPetsTest : public GameTest
{
protected:
    void openBook()
    {
        startWithDialog(UIPets::create);
        wait(2);
    }
};

TEST(PetGroupReward, CoinsFollowTheEntryCost)
{
    const auto coinsAt = [](int cost) {
        return std::array{PetGroupReward::ofGroup(1, cost).count, PetGroupReward::ofGroup(3, cost).count,
                          PetGroupReward::ofGroup(6, cost).count};
    };
    // Groups 1, 3 and 6 pay 0.2, 0.5 and 1.5 times the cost, but at least 1000, 1500 and 3000. At
    // 4000 the first share is 800 and is raised to 1000.
    EXPECT_THAT(coinsAt(500), ElementsAre(1000, 1500, 3000));
    EXPECT_THAT(coinsAt(4000), ElementsAre(1000, 2000, 6000));
    EXPECT_THAT(coinsAt(9500), ElementsAre(1900, 4750, 14250));
}

TEST_F(UIPetsTest, TradesFullGroupsAndSavesAtOnce)
{
    givenPlayer([](UserData& player) {
        player.addCurrentCoin(500 - static_cast<int>(player.getCurrentCoin()));
        player.addLifeCount(-player.getLifeCount());
        player.addWildCount(100);
        // After the leading 0 come groups of four. The first can be traded twice, the second once,
        // and the third lacks a pet.
        PetManager::getInstance()->initWithJson("0, 2,3,2,2, 1,1,1,1, 1,1,0,1");
    });
    inEarlierRun([&] {
        openBook();
        for (const char* button : {"Button_get1", "Button_get2", "Button_get3"}) {
            // One press more than the first group can pay for, so the surplus presses must do
            // nothing.
            for (int presses = 0; presses < 3; ++presses)
                press(button);
        }
        wait(2.4f);
        EXPECT_EQ(text("Label_Count2"), "1");
        EXPECT_EQ(text("Label_Count1"), "");
        EXPECT_EQ(text("Label_Coin"), "2,500");
        EXPECT_EQ(text("Label_WildCount"), "99+");
        EXPECT_THAT(javaCalls, Contains(EndsWith("(1000, 7)")).Times(2));
        wait(1);
        EXPECT_FALSE(front()->find("Panel_Top")->isVisible());
    });
    startEmpty();
    EXPECT_EQ(player().getCurrentCoin(), 2500);
    EXPECT_EQ(player().getLifeCount(), 1);
    EXPECT_THAT(PetManager::getInstance()->getJsonData(), StartsWith("0,0,1,0,0,0,0,0,0,1,1,0,1,"));
}

TEST_F(UIPetsTest, OnlyItsButtonClosesItAndThePicturesAreFreed)
{
    startWithDialog(UIPets::create);
    EXPECT_FALSE(front()->find("Button_Close")->isVisible());
    wait(2);
    back();
    wait(1);
    EXPECT_TRUE(engine::textures().contains("ui/ani/notebook_15.png"));
    press("Button_Close");
    until("UILayer");
    EXPECT_FALSE(engine::textures().contains("ui/ani/notebook_15.png"));
}

} // namespace
