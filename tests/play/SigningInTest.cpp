/*
 * Checks that a guest and an account keep separate saves when the player signs in during a level
 * and out again. SetUp builds both saves in an earlier run, and the test then reads the stored
 * records directly, beside what the screens show.
 */
#include "screens/level/LevelScreenTest.h"
#include "screens/map/settings/UIGameSetting1.h"
#include "support/StoredRecord.h"

namespace {

/// A guest and an account, each with a save of its own, and nobody signed in.
class SigningIn : public LevelScreenTest
{
protected:
    SigningIn() { options.offline = true; }

    void SetUp() override
    {
        // The order matters: the account gets its 9000 coins while signed in, and only after
        // signing out is the guest moved to stage 11 and given 7000.
        inEarlierRun([&] {
            startEmpty();
            open(UIGameSetting1::create());
            press("Button_Facebook");
            until("UISelectLevel");
            setCoins(9000);
            signOut();
            advanceTo(player(), 11);
            setCoins(7000);
            player().savaData();
        });
        LevelScreenTest::SetUp();
    }

    // The button that signs in also signs out. Either way UINext comes first and then the map.
    void signOut()
    {
        press("Button_Seting");
        until("UIGameSetting1");
        press("Button_Facebook");
        until("UINext");
        until("UISelectLevel");
    }

    // Coins can be changed here only by adding, so the difference is added: going from 9000 to
    // 7000 adds -2000.
    static void setCoins(long long coins)
    {
        player().addCurrentCoin(static_cast<int>(coins - player().getCurrentCoin()));
    }

    Json::Value stored(const char* file, const char* key) const { return storedRecord(options.data + file, key); }
};

} // namespace

TEST_F(SigningIn, KeepsWhatTheGuestHadNotSavedYetAndGivesTheAccountNoneOfIt)
{
    const Json::Value accountBefore = stored("/store.db", "local-account");
    ASSERT_EQ(accountBefore["m_nCurrentCoin"].asInt64(), 9000);
    ASSERT_EQ(stored("/cloud.db", "local-account"), accountBefore);

    play(descending("HDHSCD"));
    tapCards(1, 4);
    const long long shown = player().getCurrentCoin();
    // Without coins that are shown but not yet stored, the check of the guest's save below would
    // prove nothing.
    ASSERT_NE(stored("/store.db", "userdata")["m_nCurrentCoin"].asInt64(), shown);
    press("Button_Seting");
    until("UIGameSetting2");
    // Changes the music setting as guest, so that the records can show whose save it went into.
    press("Panel_Bottom_3/Button_Set");
    press("Button_Facebook");
    until("UINext");
    until("UISelectLevel");
    EXPECT_EQ(text("Label_Coin"), "9,000");

    const Json::Value guest = stored("/store.db", "userdata");
    // Signing in has stored the guest's latest coins, although the test never saved them itself.
    EXPECT_EQ(guest["m_nCurrentCoin"].asInt64(), shown);
    EXPECT_FALSE(guest["m_bIsPlayMusic"].asBool());
    // The account has a local and a cloud record, and neither may take over the guest's coins or
    // setting.
    for (const char* file : {"/store.db", "/cloud.db"}) {
        const Json::Value account = stored(file, "local-account");
        EXPECT_EQ(account["m_nCurrentCoin"].asInt64(), 9000) << file;
        EXPECT_TRUE(account["m_bIsPlayMusic"].asBool()) << file;
    }

    signOut();
    EXPECT_EQ(text("Label_Coin"), grouped(shown));
    EXPECT_EQ(stored("/store.db", "local-account")["m_nCurrentCoin"].asInt64(), 9000);
}
