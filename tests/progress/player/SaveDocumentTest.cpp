/*
 * Checks how the player's saved JSON document is read, repaired and written back, and what happens
 * to it when the day or the user changes. Tests put a document in the store, load it, and compare
 * the document written afterwards or the values that the player, the tasks, the pets and the sound
 * report. The clock is the fixture's and starts at noon, so times can be compared exactly.
 */
#include "framework/sound/MusicManager.h"
#include "progress/PlayerFixture.h"
#include "progress/pets/PetManager.h"

namespace {

using SaveDocument = PlayerFixture;

/// Every key of the format, none at its default. It was saved at the fixture's noon.
constexpr const char* FullSave = R"({
    "m_nActiveStage": 250, "m_nCurrentSelectLevel": 240, "m_nNowSelectScene": 2, "m_nButtonOpenLevel": 200,
    "m_nLotteryLevel": 256, "m_mapCurrentHeightStarCounts": {"5": 3, "12": 1},
    "m_nCurrentCoin": 3000000000, "m_nCurrentDiamond": 41, "m_nCurrentWildCount": 4, "m_nCurrentVolcanicCount": 5,
    "m_nFreeCount": 6, "m_nInsterWildCardCount": 7, "m_nInsterVolcanicCardCount": 8, "m_nInsterRemoveCardCount": 9,
    "m_nInsterWildColorCardCount": 10,
    "m_bIsFirstGoToGame": false, "m_bIsFirstPromp": false, "m_bIsFirstGiveCard": false, "m_bIsFirstUseProps": false,
    "m_bIsFirstInsterCard": false, "m_bIsFirstPromptNewPorker": false, "m_bIsPlayMultipeButtonAnimation": false,
    "m_bIsShowContact": true, "m_bIsPlayMusic": false, "m_bIsPlaySound": false, "m_sSelectLanagerName": "fr",
    "m_cLastLoginTime": 1805112000000, "m_nLastHarvestTime": 1805110200000, "m_nShowRewardVedioCount": 11,
    "m_nLastClumRewardDay": 15,
    "m_nTaskCount": 2, "m_nLastUpTaskTime": 1805111000000, "m_nGeneralTaskIndex": 3, "m_pTaskInfos": {},
    "m_nPlusTaskCount": 1, "m_cLastCompletePlusTaskTime": 1805111500000, "m_nPlusTaskIndex": 12,
    "m_mapLockPets": "0,1,-1;7,1,1", "m_nSelectPetHead": 7,
    "PetManager": "0,1,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3",
    "m_nActiveLibraStage": 14, "m_nCurrentLibraStage": 13, "m_bIsActiveLibraNewStage": true,
    "m_mapCurrentHeightLibraStarCounts": {"13": 2}, "m_nLibraCanGetGiftLevel": 20,
    "m_cLibraGiftReward": {"m_nLevel": 20, "m_arrayRewardInfos": [{"m_eGiftReardType": 0, "m_nCount": 7100},
        {"m_eGiftReardType": 1, "m_nCount": 1}, {"m_eGiftReardType": 6, "m_nCount": 1}]},
    "m_nShowShopCount": 5, "m_eUserType": 1
})";

Json::Value json(const std::string& text)
{
    // The text is wrapped in an object so that a bare number, list or string can be parsed as
    // well.
    return tarv::parseJsonObject("{\"value\":" + text + "}").value()["value"];
}

} // namespace

TEST_F(SaveDocument, AFullSaveComesBackAsItWas)
{
    store().setString("userdata", FullSave);
    reload();
    saveAndReturnAfter(0);
    // Parsed values are compared, so the order of keys and the spacing do not matter.
    EXPECT_EQ(document(), json(FullSave));

    EXPECT_THAT((std::vector<long long>{player().getCurrentCoin(), player().getCurrentDiamond(),
                                        player().getWildCount(), player().getVolcanicCount(), player().getLifeCount(),
                                        player().getInsterWildCardCount(), player().getInsterVolcanicCardCount(),
                                        player().getInsterRemoveCardCount(), player().getInsterWildColorCardCount()}),
                testing::ElementsAre(3000000000, 41, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(player().getHeightStarCount(5), 3);
    EXPECT_EQ(player().getHeightLibraStarCount(13), 2);
    // The last harvest in the save was 1,800,000 ms, or half an hour, before noon. With 5400
    // seconds left, the whole wait is two hours.
    EXPECT_EQ(player().getHarvestRewardTime(), 5400);
}

TEST_F(SaveDocument, AnyKeyOfAnotherTypeKeepsItsDefault)
{
    // An empty document shows the defaults, and also gives the full list of keys to damage below.
    loadDocument("{}");
    const Json::Value defaults = document();
    // Each value is put under all the keys at once. The last one is an object, so that the keys
    // which expect an object also meet wrong contents. Loading must still succeed, since one bad
    // key may not cost the player the whole save.
    for (const char* wrong :
         {"null", "[1, {}]", "1e300", R"({"1": [], "m_nLevel": "x", "m_arrayRewardInfos": [1, []]})"}) {
        Json::Value damaged;
        for (const std::string& key : defaults.getMemberNames())
            damaged[key] = json(wrong);
        EXPECT_TRUE(loadDocument(tarv::writeJson(damaged)));
        EXPECT_EQ(document(), defaults) << wrong;
    }
}

TEST_F(SaveDocument, OddValuesAreRepairedOrRefused)
{
    // What cannot be used gives way to the default, and only some values are repaired: 16.9 is cut
    // to 16, but 7.5 coins are refused. 4294967297 is 2^32 + 1 and would become 1 if cut to 32
    // bits; 18446744073709551615 would become -1 as a signed 64-bit number. Limits follow the
    // game, with 14 scenes and 40 pets. In a map only the bad entries are dropped, so the star
    // counts 4, -1 and "3" go while 2 stays. In the pet text, incomplete entries go and pet 0 is
    // added.
    const struct
    {
        std::string key;
        std::string stored;
        std::string loaded;
    } cases[] = {
        {"m_nCurrentCoin", "-1", "5000"},
        {"m_nCurrentCoin", "7.5", "5000"},
        {"m_nCurrentCoin", "18446744073709551615", "5000"},
        {"m_nFreeCount", "4294967297", "0"},
        {"m_nFreeCount", "true", "0"},
        {"m_bIsPlayMusic", "0", "true"},
        {"m_nActiveStage", "0", "1"},
        {"m_nActiveStage", "9999", "1"},
        {"m_nNowSelectScene", "15", "1"},
        {"m_nSelectPetHead", "41", "0"},
        {"m_nLotteryLevel", "16.9", "16"},
        {"m_nInsterWildCardCount", "-2", "0"},
        {"m_nLibraCanGetGiftLevel", "0", "5"},
        {"m_eUserType", "1", "0"}, // Without "m_nShowShopCount".
        {"m_mapCurrentHeightStarCounts", R"({"1": 4, "2": -1, "3": "3", "4": 2})", R"({"4": 2})"},
        {"m_mapLockPets", R"("3,1,0;;x;4,1")", R"("0,1,-1;3,1,-1")"},
    };
    for (const auto& [key, stored, loaded] : cases) {
        loadDocument(std::string("{\"").append(key).append("\":").append(stored).append("}"));
        EXPECT_EQ(document()[key], json(loaded)) << key << " " << stored;
    }
}

TEST_F(SaveDocument, TheDayRollsOverAtLoad)
{
    reload();
    EXPECT_TRUE(player().getIsSendAnalytics());
    EXPECT_TRUE(player().getIsCanClumRewardDay());
    EXPECT_TRUE(player().getIsCanHarvestReward());
    EXPECT_EQ(player().getTimeToNight(), 12 * 3600);
    EXPECT_EQ(player().getActiveDayCount(), 1);
    EXPECT_EQ(player().getRetentionDayCount(), 0);
    player().setLastClumRewardDay();
    player().addShowRewardVedioCount();

    // Half a second before midnight it is still the same day, so nothing starts over and the time
    // left is 0.5 seconds.
    saveAndReturnAfter(12 * Hour - 500);
    EXPECT_FALSE(player().getIsSendAnalytics());
    EXPECT_FALSE(player().getIsCanClumRewardDay());
    EXPECT_EQ(player().getTimeToNight(), 0.5);
    EXPECT_EQ(player().getActiveDayCount(), 1);
    EXPECT_EQ(player().getShowRewardVedioCount(), 1);

    // This leads to about 18:00 on the next day. The daily flags and the video count start afresh,
    // and the active days go up by one.
    saveAndReturnAfter(18 * Hour);
    EXPECT_TRUE(player().getIsSendAnalytics());
    EXPECT_TRUE(player().getIsCanClumRewardDay());
    EXPECT_EQ(player().getActiveDayCount(), 2);
    EXPECT_EQ(player().getRetentionDayCount(), 2);
    EXPECT_EQ(player().getShowRewardVedioCount(), 0);
}

TEST_F(SaveDocument, NothingOfOneUserPassesToTheNext)
{
    useTasks("1 4 T 3 1 500 V 24");
    store().setString("ann", FullSave);
    signIn("ann");
    reload();
    tasks().creatTask(TaskManager::ExtraSlot, now);
    const tarv::MusicManager* sound = tarv::MusicManager::getInstance();
    // The full save has music and sound switched off, so both volumes are 0. A new user has both
    // at 1, which gives the sum of 2 below.
    EXPECT_EQ(sound->getMusicVolume() + sound->getEffectVolume(), 0);

    signIn("bob");
    reload();
    EXPECT_EQ(player().getCurrentCoin(), 5000);
    EXPECT_FALSE(player().getIsLockPets(7));
    EXPECT_FALSE(tasks().getIsHavaTask());
    EXPECT_EQ(sound->getMusicVolume() + sound->getEffectVolume(), 2);
    EXPECT_EQ(PetManager::getInstance()->getPetCounts(7), 0);
}

TEST_F(SaveDocument, PetsOfAnOldVersionGoOnlyToTheGuest)
{
    // The number under this key belongs to pet 40. Both users have a save without pets, so a count
    // can only come from here.
    store().setInt("petadgdfhfghj39", 2);
    for (const std::string user : {"", "ann"}) {
        store().setString(user.empty() ? "userdata" : user, "{}");
        signIn(user);
        reload();
        EXPECT_EQ(PetManager::getInstance()->getPetCounts(40), user.empty() ? 2 : 0);
    }
}

TEST_F(SaveDocument, ScoresAreKeptOnlyInDebugBuilds)
{
    reload();
    player().setHeightScore(3, 900);
    player().setScoreAndStep("level003.tmx", {900, 30});
    // The later result replaces the earlier one even though its score is lower, and only one entry
    // remains for the map.
    player().setScoreAndStep("level003.tmx", {700, 35});
    saveAndReturnAfter(0);

    EXPECT_EQ(player().getHeightScore(3), CommonData::m_bIsDebug ? 900 : 0);
    if (CommonData::m_bIsDebug)
        EXPECT_THAT(player().getScoreAndStepInfos("level003.tmx"), testing::ElementsAre(testing::FieldsAre(700, 35)));
    else
        EXPECT_THAT(player().getScoreAndStepInfos("level003.tmx"), testing::IsEmpty());
}
