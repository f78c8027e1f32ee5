/*
 * Checks how SavaDataListener stores a record locally, hands it to the cloud and chooses between
 * the copies at load. Each save raises a version, which decides which copy is newer and when an
 * upload is due. The listener remembers the user for whom it was loaded, and saves go to that user
 * even if the global user id has changed since. Loading therefore has to come before saving, and
 * forgetLoad ends the tie. The local copies are read from the key-value store and the uploads from
 * the recorded Java calls.
 */
#include "platform/account/CommonInfo.h"
#include "progress/PlayerFixture.h"
#include "support/FullDisk.h"

using namespace tarv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Record : SavaDataListener
{
    using SavaDataListener::forgetLoad;

    std::string getJsonData() override { return document; }
    // Refusing a text also leaves the document empty, which is how the tests see that no copy was
    // usable.
    bool setDataWithJson(const std::string& text) override
    {
        document = text == "garbled" ? "" : text;
        return !document.empty();
    }

    std::string document;
};

// Matches the stored form to the last byte, including the order of keys and the line break. The
// data is not escaped, so it must not contain double quotes.
std::string wrap(int version, const std::string& data)
{
    return R"({"data":")" + data + R"(","version":)" + std::to_string(version) + "}\n";
}

class SaveTest : public PlayerFixture
{
protected:
    /// The versions handed over since the last time.
    std::vector<int> takeUploads()
    {
        std::vector<int> versions;
        for (const std::string& call : java.takeCalls())
            if (call.starts_with("savaNetData"))
                versions.push_back(std::stoi(call.substr(call.rfind(',') + 1)));
        return versions;
    }

    Record record;
};

// One start with the copies it finds and what must come of them. Fields left out of a case are
// empty, so that copy does not exist or that result is not expected.
struct Load
{
    const char* name;
    std::string user = "ann";
    std::string local;
    std::string cloud;
    std::string guest;
    std::string applied;
    /// The local copy afterwards, if it changes.
    std::optional<std::string> rewritten;
    std::vector<int> uploads;
    int nextVersion;
};

// The cut falls inside the "version" key, so the text is no longer valid JSON.
const std::string Truncated = wrap(57, "local").substr(0, 20);

// The copy with the higher version wins and the other side is brought up to date: cloud 80 against
// local 75 rewrites the local copy, and the next save is 81. A tie takes the cloud copy but writes
// nothing. The guest's record is used only when a user has neither copy. A refused document counts
// as missing whatever its version: with a garbled local 90 and a good cloud 80, the next save is
// 81, not 91. If nothing is left, versions start at 1.
const Load Loads[] = {
    {.name = "FirstStart", .user = "", .nextVersion = 1},
    {.name = "AGuestHasNoCloud",
     .user = "",
     .cloud = wrap(80, "cloud"),
     .guest = wrap(57, "guest"),
     .applied = "guest",
     .nextVersion = 58},
    {.name = "CloudIsNewer",
     .local = wrap(75, "local"),
     .cloud = wrap(80, "cloud"),
     .applied = "cloud",
     .rewritten = wrap(80, "cloud"),
     .nextVersion = 81},
    {.name = "LocalIsNewer",
     .local = wrap(90, "local"),
     .cloud = wrap(40, "cloud"),
     .applied = "local",
     .uploads = {90},
     .nextVersion = 91},
    {.name = "ATieGoesToTheCloud",
     .local = wrap(7, "local"),
     .cloud = wrap(7, "cloud"),
     .applied = "cloud",
     .nextVersion = 8},
    {.name = "ANewAccountInheritsFromTheGuest",
     .guest = wrap(30, "guest"),
     .applied = "guest",
     .uploads = {30},
     .nextVersion = 31},
    {.name = "AKnownAccountDoesNot",
     .cloud = wrap(2, "cloud"),
     .guest = wrap(30, "guest"),
     .applied = "cloud",
     .rewritten = wrap(2, "cloud"),
     .nextVersion = 3},
    {.name = "ABareDocumentIsVersion100",
     .local = "{}",
     .cloud = wrap(99, "cloud"),
     .applied = "{}",
     .uploads = {100},
     .nextVersion = 101},
    {.name = "ATruncatedLocalCopyIsNone",
     .local = Truncated,
     .cloud = wrap(3, "cloud"),
     .applied = "cloud",
     .rewritten = wrap(3, "cloud"),
     .nextVersion = 4},
    {.name = "ALocalListIsNone", .local = "[1]", .nextVersion = 1},
    {.name = "ADeeplyNestedLocalCopyIsNone", .local = std::string(5000, '['), .nextVersion = 1},
    {.name = "ABrokenCloudCopyIsNone",
     .local = wrap(5, "local"),
     .cloud = R"({"version":"9","data":"x"})",
     .applied = "local",
     .uploads = {5},
     .nextVersion = 6},
    {.name = "AGarbledLocalDocumentGivesWayToAnOlderCloudCopy",
     .local = wrap(90, "garbled"),
     .cloud = wrap(80, "cloud"),
     .applied = "cloud",
     .rewritten = wrap(80, "cloud"),
     .nextVersion = 81},
    {.name = "AGarbledCloudDocumentGivesWayToAnOlderLocalCopy",
     .local = wrap(80, "local"),
     .cloud = wrap(90, "garbled"),
     .applied = "local",
     .uploads = {80},
     .nextVersion = 81},
    {.name = "TwoGarbledDocumentsAreNone",
     .local = wrap(80, "garbled"),
     .cloud = wrap(90, "garbled"),
     .nextVersion = 1},
};

class LoadRules : public SaveTest, public testing::WithParamInterface<Load>
{};

} // namespace

TEST_P(LoadRules, PickTheCopyAndBringTheOtherUpToDate)
{
    const Load& load = GetParam();
    const std::string key = load.user.empty() ? "userdata" : load.user;
    signIn(load.user);
    store().setString("ann", load.local);
    store().setString("userdata", load.guest);
    java.results["getNetSavaData"] = load.cloud;
    // Most cases leave the local copy as it was, and this is what it is compared with.
    const std::string before = store().getString(key);

    record.loadData();
    EXPECT_EQ(record.document, load.applied);
    EXPECT_EQ(store().getString(key), load.rewritten.value_or(before));
    EXPECT_EQ(takeUploads(), load.uploads);

    // A save after the load shows from which version the listener counts on.
    record.document = "next";
    record.savaData();
    EXPECT_EQ(store().getString(key), wrap(load.nextVersion, "next"));
    EXPECT_EQ(store().getString("LastLoginUser"), load.user);
}

// The case name becomes part of the test name, so it must be unique and have only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Save, LoadRules, testing::ValuesIn(Loads), [](const auto& info) { return info.param.name; });

TEST_F(SaveTest, UploadsEveryTenthVersion)
{
    signIn("ann");
    record.loadData();
    for (int save = 0; save < 25; ++save)
        record.savaData();
    // The argument is added to the version, so 25 becomes 225. A jump this large is uploaded
    // although 225 is no multiple of ten.
    record.savaData(200);
    EXPECT_THAT(takeUploads(), ElementsAre(10, 20, 225));

    // The cloud now holds version 300, and an upload of 235 would replace a newer copy.
    record.setNetData(wrap(300, "from another device"));
    record.savaData(10);
    EXPECT_THAT(takeUploads(), IsEmpty());
}

TEST_F(SaveTest, WithNobodySignedInTheLastUserGoesOn)
{
    store().setString("LastLoginUser", "ann");
    store().setString("ann", wrap(5, "local"));
    java.results["getNetSavaData"] = wrap(80, "cloud");
    record.loadData();
    EXPECT_EQ(CommonInfo::m_sUserId, "ann");
    // The cloud has a higher version, but it is not used as long as nobody is signed in.
    EXPECT_EQ(record.document, "local");
}

TEST_F(SaveTest, EveryDamagedCopyIsKeptOnce)
{
    // The second damaged copy must not replace the first, and the repeated one must not take up
    // another key.
    for (const char* damaged : {"first", "second", "second"}) {
        store().setString("userdata", damaged);
        record.loadData();
        record.savaData();
    }
    // Opening the file a second time shows what has reached the disk, not what the running store
    // holds in memory.
    const engine::KeyValueStore onDisk(content.path("data/store.db"));
    EXPECT_EQ(onDisk.getString("userdata_damaged"), "first");
    EXPECT_EQ(onDisk.getString("userdata_damaged2"), "second");
    EXPECT_EQ(onDisk.getString("userdata_damaged3"), "");
}

TEST_F(SaveTest, ALateSignInDoesNotGetTheGuestsRecord)
{
    store().setString("ann", wrap(5, "ann's"));
    record.loadData();
    record.document = "the guest's";

    // The id changes without a load, so the record still belongs to the guest and must not
    // overwrite the account's copy.
    CommonInfo::m_sUserId = "ann";
    record.savaData(1000);
    EXPECT_EQ(store().getString("ann"), wrap(5, "ann's"));
    EXPECT_EQ(store().getString("userdata"), wrap(1000, "the guest's"));
    EXPECT_THAT(takeUploads(), IsEmpty());
}

TEST_F(SaveTest, ASaveBetweenSignOutAndReloadDoesNotUndoTheSignOut)
{
    signIn("ann");
    record.loadData();
    record.document = "ann's";

    signIn("");
    CommonInfo::m_sUserId = "userdata";
    store().setString("LastLoginUser", "userdata");
    // This save still belongs to ann and goes to her key. It must not name her as the last user
    // again, or the load that follows would bring her record back to the guest.
    record.savaData(10);
    record.loadData();
    EXPECT_EQ(record.document, "");
    EXPECT_EQ(store().getString("ann"), wrap(10, "ann's"));
    EXPECT_THAT(takeUploads(), IsEmpty());
}

TEST_F(SaveTest, AFullDiskIsReportedAndTheNextSaveMakesUpForIt)
{
    record.loadData();
    // The disk is full as long as this object lives, so resetting it makes room for the second
    // save.
    std::optional<FullDisk> full(std::in_place);
    const bool isWritten = record.savaLocalData(1, "lost");
    full.reset();
    EXPECT_FALSE(isWritten);

    EXPECT_TRUE(record.savaLocalData(2, "kept"));
    EXPECT_EQ(engine::KeyValueStore(content.path("data/store.db")).getString("userdata"), wrap(2, "kept"));
}

TEST_F(SaveTest, OnlyALoadedRecordThatChangedIsSavedBeforeTheProcessMayEnd)
{
    signIn("ann");
    store().setString("ann", wrap(5, "ann's"));
    record.saveIfChanged();
    record.loadData();
    // Drops the uploads made by the load, so that the last check sees only those of the later
    // saves.
    takeUploads();
    record.saveIfChanged();
    EXPECT_EQ(store().getString("ann"), wrap(5, "ann's")) << "neither before the load nor unchanged";

    record.document = "more";
    record.saveIfChanged();
    EXPECT_EQ(store().getString("ann"), wrap(6, "more"));

    // Signed out, and reset for the next user, who has yet to be loaded.
    CommonInfo::m_sUserId = "userdata";
    record.document = "ann's, a little later";
    record.saveIfChanged();
    EXPECT_EQ(store().getString("ann"), wrap(7, "ann's, a little later"));
    // From here on the record belongs to no user, so the emptied document may not be written to
    // either key.
    record.forgetLoad();
    record.document = "";
    record.saveIfChanged();
    EXPECT_EQ(store().getString("ann"), wrap(7, "ann's, a little later"));
    EXPECT_EQ(store().getString("userdata"), "");
    EXPECT_THAT(takeUploads(), IsEmpty());
}
