/*
 * Brings about a full disk, damaged saves and missing content, and checks that the player is told
 * of each and that the save survives. The tests prepare the store file before startEmpty, then
 * save or load something to provoke the alert. Afterwards they read the store file itself.
 */
#include "board/data/GameData.h"
#include "desktop/host/TroubleWatch.h"
#include "engine/files/Files.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/LayoutReader.h"
#include "progress/player/UserData.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

#include <fstream>

using namespace engine;
using testing::HasSubstr;

namespace {

class Trouble : public GameTest
{
protected:
    Trouble()
    {
        givenPlayer([](UserData& player) { player.addCurrentCoin(1000); });
    }

    // After the alert is dismissed, ten more seconds must pass without its coming back.
    void expectAlertOnce(const std::string& key)
    {
        until("HostAlert");
        keepShot(key);
        EXPECT_EQ(text("Label_Message"), GameData::getInstance()->getText(key));
        press("Button_Yes");
        wait(10);
        EXPECT_NE(frontName(), "HostAlert");
    }

    std::string storeFile() const { return options.data + "/store.db"; }
    std::string stored(const std::string& key) const { return KeyValueStore(storeFile()).getString(key); }
    /// Moves what the log holds into the file itself, as quitting does.
    void closeStore() const { stored(""); }

    desktop::TroubleWatch watch;
};

TEST_F(Trouble, AFullDiskIsToldAndTheSaveFollowsWhenThereIsRoom)
{
    startEmpty();
    {
        // The disk is full only as long as this object lives, so there is room again at the
        // closing brace.
        const FullDisk full;
        player().addCurrentCoin(1000);
        player().savaData();
        expectAlertOnce("host_cannot_save");
    }
    // The store still has the old sum. The quote is escaped because the document is itself a
    // string inside a JSON wrapper.
    EXPECT_THAT(stored("userdata"), HasSubstr(R"(m_nCurrentCoin\":6000)"));

    // Nothing here saves again: the failed save of 7000 coins is made up for by the game itself.
    expectAlertOnce("host_saving_again");
    EXPECT_THAT(stored("userdata"), HasSubstr(R"(m_nCurrentCoin\":7000)"));
}

TEST_F(Trouble, ADamagedStoreIsToldAndKept)
{
    closeStore();
    // A plain fstream overwrites without truncating, so only the first 28 bytes change and the
    // rest of the file stays.
    std::fstream(storeFile()) << "Not the header of a database";
    const auto damaged = Files::read(storeFile());

    startEmpty();
    player().savaData();

    expectAlertOnce("host_save_damaged");
    // Compared inside EXPECT_TRUE, so a failure does not print the whole file.
    EXPECT_TRUE(Files::read(storeFile() + ".damaged") == damaged);
}

TEST_F(Trouble, DamageThatShowsOnlyAtTheNextSaveLosesNothing)
{
    // Offset 8192 is the start of the third page of 4096 bytes, so the two before it, header
    // included, stay intact.
    constexpr int kIndexPage = 2 * 4096;
    closeStore();
    std::fstream(storeFile()).seekp(kIndexPage) << "Not a page of the index";

    startEmpty();
    player().addCurrentCoin(1000);
    player().savaData();

    expectAlertOnce("host_save_damaged");
    EXPECT_THAT(stored("userdata"), HasSubstr(R"(m_nCurrentCoin\":7000)"));
}

TEST_F(Trouble, ADamagedDocumentInASoundWrapperIsToldAndKept)
{
    // The wrapper is valid JSON, but the document in it breaks off after a comma. Its 412 is
    // looked for again below.
    KeyValueStore(storeFile()).setString("userdata", R"({"version":9,"data":"{\"m_nActiveStage\":412,"})");

    startEmpty();
    player().savaData();

    expectAlertOnce("host_save_damaged");
    EXPECT_THAT(stored("userdata_damaged"), HasSubstr("412"));
}

TEST_F(Trouble, MissingContentIsToldOnce)
{
    startEmpty();
    loadLayout("ui/Absent.csb");
    expectAlertOnce("host_content_missing");

    // A second missing file must stay silent once the first has been reported.
    loadLayout("ui/AlsoAbsent.csb");
    wait(10);
    EXPECT_NE(frontName(), "HostAlert");
}

} // namespace
