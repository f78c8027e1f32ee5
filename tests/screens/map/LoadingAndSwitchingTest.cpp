/*
 * Follows the game from its launch to the map, and from one screen to the next behind the curtain.
 * The loading tests first play an earlier run that leaves two saves on disk, a guest's and an
 * account's, and then vary when the host answers the sign-in. The stage the map opens with tells
 * which save was loaded. The switching tests open UINext directly and check what it leads to,
 * which sounds it makes and what it leaves in the scene.
 */
#include "MapTest.h"
#include "board/data/GamePlayData.h"
#include "core/text/JsonText.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyValueStore.h"
#include "platform/account/CommonInfo.h"

using testing::Contains;
using testing::Not;

class Loading : public MapTest
{
protected:
    /// An account at stage 9 that the host remembers, beside a guest at stage 3.
    void givenARememberedAccount()
    {
        // The guest is saved before the sign-in, because from then on player() stands for the
        // account. A new account takes over the guest's game, so only the advance to 9 tells the
        // two saves apart.
        inEarlierRun([&] {
            startOnMap();
            advanceTo(player(), 3);
            player().savaData();
            openSettings();
            press("Button_Facebook");
            until("UISelectLevel");
            advanceTo(player(), 9);
            player().savaData();
        });
    }
};

TEST_F(Loading, CountsToTheMapOfTheHighestLevel)
{
    givenPlayer([](UserData& player) {
        advanceTo(player, 451);
        // A stored selection on an early page, which loading must replace with the highest level,
        // 451.
        player.setCurrentSelectLevel(3);
    });
    start();
    wait(1);
    EXPECT_EQ(frontName(), "UILoading");
    EXPECT_THAT(text("Label_Progress"), testing::MatchesRegex("[45][0-9]%"));
    keepShot("loading");
    // Pressed while loading, this must be ignored. The same key on the map does quit, as the last
    // two lines show.
    back();

    until("UISelectLevel", 1);
    step();
    EXPECT_EQ(player().getNowSelectScene(), 3);
    EXPECT_EQ(player().getCurrentSelectLevel(), 451);
    EXPECT_THAT(takeSounds(), Contains(Sound::MapMusic));
    EXPECT_FALSE(engine::stage().isQuitting());
    back();
    EXPECT_TRUE(engine::stage().isQuitting());
}

TEST_F(Loading, WaitsForTheAutomaticSignIn)
{
    givenARememberedAccount();
    start();
    run("answer signin yes 5");
    wait(4);
    // The answer comes after 5 seconds, so at 4 the bar still stands at 10%.
    EXPECT_EQ(text("Label_Progress"), "10%");
    until("UISelectLevel", 4);
    EXPECT_EQ(player().getActiveStage(), 9);
}

TEST_F(Loading, GivesUpOnTheSignInAfterTenSecondsAndALateAnswerMixesNoSaves)
{
    givenARememberedAccount();
    inEarlierRun([&] {
        start();
        run("answer signin yes 20");
        wait(10);
        EXPECT_EQ(text("Label_Progress"), "10%");
        until("UISelectLevel", 3);
        // Without an answer in time the game goes on as the guest.
        EXPECT_EQ(player().getActiveStage(), 3);

        wait(10);
        EXPECT_EQ(tarv::CommonInfo::m_sUserId, "local-account");
        // The late answer has changed the user id while the guest's game is running. Saving now
        // must not put stage 3 into the account's save, which the next run checks by expecting 9.
        player().savaData(1000);
    });
    startOnMap();
    EXPECT_EQ(player().getActiveStage(), 9);
}

TEST_F(Loading, ABackgroundBeforeTheSaveIsLoadedWritesNothingAndOneAfterwardsOnlyWhatChanged)
{
    givenARememberedAccount();
    // Opens the store anew on each call, so it returns what is on disk and not what the game holds
    // in memory.
    const auto stored = [&] {
        const engine::KeyValueStore onDisk(options.data + "/store.db");
        return std::vector{onDisk.getString("userdata"), onDisk.getString("local-account"),
                           onDisk.getString("LastLoginUser")};
    };
    const auto before = stored();
    const auto progress = [&] { return std::stoi(text("Label_Progress")); };
    start();
    run("answer signin yes 2");
    // The record is there from the start, but is loaded only at 21%.
    for (wait(1); progress() < 21; away(0.5f))
        ASSERT_TRUE(stored() == before) << "at " << progress() << "%";
    until("UISelectLevel");
    EXPECT_EQ(player().getActiveStage(), 9);

    const auto version = [&] {
        const engine::KeyValueStore onDisk(options.data + "/store.db");
        return tarv::parseJsonObject(onDisk.getString("local-account")).value()["version"].asInt();
    };
    // This first trip to the background lets pending changes be written, so the version read next
    // is a settled one.
    away(1);
    const int saved = version();
    away(60);
    EXPECT_EQ(version(), saved) << "Nothing changed but the time";
    // A single coin is enough to count as a change, and it raises the version by exactly one.
    player().addCurrentCoin(1);
    away(1);
    EXPECT_EQ(version(), saved + 1);
}

using Switching = MapTest;

TEST_F(Switching, ALevelThatCannotBeReadLeadsBackToTheMap)
{
    startOnMap();
    // The level is prepared with a file that does not exist, so the switch to the board has to
    // fail and turn back.
    GamePlayData::getInstance()->init("no-such-level.tmx");
    UINext::open(NEXT_SCENE::Board, 1);
    until("UINext");
    until("UISelectLevel", 1);
    EXPECT_THAT(engine::takeMissingReports(), Contains(testing::HasSubstr("no-such-level")));

    // A normal start afterwards shows that the failed switch has left nothing in the way.
    run("level 1");
    until("UIGameReady");
    press("Button_Retry");
    until("GameQuillacre");
    EXPECT_THAT(takeSounds(), Not(Contains(Sound::CurtainOpen)));
}

TEST_F(Switching, TheCurtainClosesTakesNoKeysAndLeavesNothingBehind)
{
    options.width = 2400;
    options.height = 1080;
    startOnMap();
    step();
    // Drops what was heard before, because the check at the end demands the exact list of sounds.
    takeSounds();
    UINext::open(NEXT_SCENE::MainMap, 1);
    wait(2.2f);
    back();
    EXPECT_EQ(frontName(), "UINext");
    keepShot("curtain");

    until("UISelectLevel", 0.5f);
    // The map is already in front while the curtain is still a sibling of it. A little later there
    // must be one child fewer.
    const std::size_t withCurtain = front()->parent()->childCount();
    wait(1.1f);
    EXPECT_EQ(front()->parent()->childCount(), withCurtain - 1);
    EXPECT_THAT(takeSounds(), testing::ElementsAre(Sound::CurtainClose, Sound::CurtainOpen, Sound::MapMusic));
    EXPECT_FALSE(engine::stage().isQuitting());
}
