/*
 * Checks the rules that UserData applies while the game runs: limits of the purse, unlocking of
 * levels, gift boxes, the user type, pets, milestones and the first language. Tests change the
 * player through its methods and read the result back from its getters, the saved document or the
 * calls recorded by the fixture's Java side. Taking those calls also empties the record, so each
 * check sees only what came after the one before. A reload or a second UserData stands for a
 * restart.
 */
#include "board/data/GameData.h"
#include "platform/account/CommonInfo.h"
#include "progress/PlayerFixture.h"

#include <climits>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UserDataTest = PlayerFixture;

TEST_F(UserDataTest, ThePurseNeitherGoesNegativeNorWrapsRound)
{
    // A new player has 5000 coins, so this takes one more than there is.
    player().addCurrentCoin(-5001);
    EXPECT_EQ(player().getCurrentCoin(), 0);
    player().addCurrentCoin(INT_MAX);
    player().addCurrentCoin(INT_MAX);
    // The coin total is wider than an int, while the card counts stop at INT_MAX.
    EXPECT_EQ(player().getCurrentCoin(), 2LL * INT_MAX);

    player().addWildCount(INT_MAX);
    EXPECT_EQ(player().getWildCount(), INT_MAX);
    player().addLifeCount(-1);
    EXPECT_EQ(player().getLifeCount(), 0);
}

TEST_F(UserDataTest, OnlyAFirstWinUnlocksAndIsReported)
{
    // The argument is the level just won, so 19 opens level 20.
    player().setActiveStage(19);
    player().setHeightStarCount(19, 3);
    EXPECT_TRUE(player().getIsActiveNewStage());
    EXPECT_THAT(java.takeCalls(), Contains(HasSubstr("qz_level_achieved_20")));

    player().setActiveStage(19);
    player().setHeightStarCount(19, 2);
    EXPECT_EQ(player().getActiveStage(), 20);
    EXPECT_EQ(player().getHeightStarCount(19), 3);
    EXPECT_THAT(java.takeCalls(), IsEmpty());

    player().setCurrentSelectLevel(19);
    EXPECT_EQ(player().gotoNextLevel(), 20);
    // Level 20 is the highest one open, so the player stays there.
    EXPECT_EQ(player().gotoNextLevel(), 20);

    player().setActiveStage(3450);
    EXPECT_THAT(java.takeCalls(), Contains(HasSubstr("E_FinishAllLevels")));
    saveAndReturnAfter(0);
    // 3451 means that all levels are won, and loading must keep it although there is no such level
    // to play.
    EXPECT_EQ(player().getActiveStage(), 3451);
}

TEST_F(UserDataTest, ASceneStartsAfterTheOneBefore)
{
    // Scene 1 has 200 levels and the later ones 250, so scene 14 starts at 200 + 12 * 250 + 1 =
    // 3201. Scenes out of range give level 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 201}, {14, 3201}, {15, 1}};
    for (const auto& [scene, level] : cases) {
        player().setNowSelectScene(scene);
        EXPECT_EQ(player().getStartLevel(), level) << scene;
    }
}

TEST_F(UserDataTest, AGiftBoxIsDrawnOnceEvenAcrossRestarts)
{
    reload();
    player().setActiveStage(200);
    const LibraGiftReward box = player().getLibraGiftReward();
    EXPECT_NEAR(box.m_arrayRewardInfos[0].m_nCount, 6000, 600);
    EXPECT_GE(box.m_arrayRewardInfos[2].m_eGiftReardType, LibraRewardType::InsertedWild);

    // Nothing is saved explicitly here, so the draw itself must have stored the box. Otherwise a
    // restart would allow another draw.
    UserData restarted;
    restarted.loadData();
    EXPECT_EQ(restarted.getLibraGiftReward(), box);
    restarted.addLibraCanGetGiftLevel();
    EXPECT_EQ(restarted.getLibraGiftReward().m_nLevel, 10);
}

TEST_F(UserDataTest, TheSegmentIsDecidedOnce)
{
    for (int visit = 0; visit < 5; ++visit)
        player().addShowShopCount();
    EXPECT_EQ(player().getUserType(), UserType::Unclassified);
    // The sixth visit decides, so the payment after it changes nothing and the count stays at 5.
    player().addShowShopCount();
    player().setPayUserType();
    EXPECT_EQ(player().getUserType(), UserType::Free);
    EXPECT_EQ(player().getShowShopCount(), 5);
}

TEST_F(UserDataTest, APetIsNewOnlyTheFirstTime)
{
    player().lockPets(7);
    EXPECT_TRUE(player().getIsNewLockPets(7));
    player().setIsNewLockPets(7, false);
    player().lockPets(7);
    player().setIsNewLockPets(9, true);
    EXPECT_FALSE(player().getIsLockPets(8));
    // An entry is the pet, whether it is locked and whether it is new, with -1 for no. Asking
    // about pet 8 must not add an entry.
    EXPECT_EQ(document()["m_mapLockPets"], "0,1,-1;7,1,-1;9,-1,1");
}

TEST_F(UserDataTest, MilestonesAreCountedOverRestartsAndReportedOnce)
{
    reload();
    std::vector<std::string> events;
    for (int round = 0; round < 11; ++round) {
        // Drops what the reload has reported, so that only the milestones are collected.
        java.takeCalls();
        player().logHarvestCount();
        player().addPlayRewardAdsCount();
        player().logUsePropsCount();
        std::ranges::copy(java.takeCalls(), std::back_inserter(events));
        reload();
    }
    EXPECT_THAT(events, ElementsAre(HasSubstr("qz_harvest_5"), HasSubstr("qz_harvest_10"),
                                    HasSubstr("qz_rewarded_ads_10"), HasSubstr("qz_used_boosters_10")));
}

TEST_F(UserDataTest, TheFirstLanguageIsTheDevices)
{
    // The row without a code must not match a device that gives no language. "de_AT" falls back to
    // "de", but "zh" does not stand for "zh_TW".
    content.write("text/lan.txt", "id,lan_code\nblank,\ngerman,de\ntaiwanese,zh_TW\n");
    GameData::getInstance()->initConfig();
    const std::pair<const char*, const char*> cases[] = {
        {"DE", "german"}, {"de_AT", "german"}, {"zh_tw", "taiwanese"}, {"zh", "en"}, {"", "en"}};
    for (const auto& [device, language] : cases) {
        tarv::CommonInfo::m_sSystemLanague = device;
        loadDocument("");
        EXPECT_EQ(player().getSelectLanagerName(), language) << device;
    }
}
