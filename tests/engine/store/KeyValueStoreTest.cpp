/*
 * Values are set, flushed to a database file and read back through a second store on the same
 * path. A store answers from its own values at once, but others see them only after flush(). The
 * remaining tests make a write fail, damage the file or lock it, and check that old data survives.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/files/Files.h"
#include "engine/store/Database.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

class KeyValueStoreTest : public testing::Test
{
protected:
    TemporaryDirectory folder;
    std::string path = folder.path("store.db");
};

TEST_F(KeyValueStoreTest, ValuesAreReadableAtOnceAndReachTheFileWithAFlush)
{
    // The quote, the zero byte and the byte that is no valid UTF-8 must pass unchanged, both as
    // key and as value.
    const std::string awkward = "'); DROP TABLE kv; --\0\xff"s;
    KeyValueStore store(path);
    store.setString(awkward, awkward);
    store.setString("empty", "");
    store.setInt("int", -42);
    store.setBool("bool", false);
    EXPECT_EQ(store.getInt("int"), -42);
    // Nothing has been flushed, so the second store finds no value and returns the fallback.
    EXPECT_EQ(KeyValueStore(path).getInt("int", 7), 7);

    ASSERT_TRUE(store.flush());
    const KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getString(awkward), awkward);
    // A stored empty string or false is a value and wins over the fallback; text that is no number
    // does not.
    EXPECT_EQ(reopened.getString("empty", "fallback"), "");
    EXPECT_EQ(reopened.getInt("int"), -42);
    EXPECT_FALSE(reopened.getBool("bool", true));
    EXPECT_TRUE(reopened.getBool("absent", true));
    EXPECT_EQ(reopened.getInt(awkward, 7), 7);
}

TEST_F(KeyValueStoreTest, AFailedFlushWritesNothingAndTheNextOneTriesAgain)
{
    KeyValueStore store(path);
    // The store is opened first because the trigger needs its table. FAIL stops at "b" without
    // undoing the rows written before it, so the store has to roll back "a" itself. Both values
    // stay pending for the next flush.
    Database saboteur(path);
    ASSERT_TRUE(saboteur.run("CREATE TRIGGER fault BEFORE INSERT ON kv WHEN NEW.key = 'b' "
                             "BEGIN SELECT RAISE(FAIL, 'disk is full'); END"));
    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(store.problem(), HasSubstr("disk is full"));
    EXPECT_EQ(KeyValueStore(path).getInt("a"), 0);

    ASSERT_TRUE(saboteur.run("DROP TRIGGER fault"));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(KeyValueStore(path).getInt("a"), 1);
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsSetAsideUntouched)
{
    // The long value spreads the file over many pages, so that it can be cut in half or spoilt
    // behind intact first 4096 bytes.
    KeyValueStore(path).setString("save", std::string(50'000, 'x'));
    const std::string whole = Files::read(path).value();
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", "This is no database, though it is long enough to hold the header of one."},
        {".damaged-2", whole.substr(0, whole.size() / 2)},
        {".damaged-3", whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x55')},
    };

    for (const auto& [ending, damaged] : cases) {
        folder.write("store.db", damaged);
        KeyValueStore store(path);
        // Earlier damaged files are still there, so each new one gets the next free number. The
        // store then starts afresh and can be written.
        EXPECT_THAT(store.problem(), HasSubstr(path + ending));
        store.setInt("fresh", 1);
        EXPECT_TRUE(store.flush());
    }
    // Comparing after the loop also shows that no later case overwrote an earlier file.
    for (const auto& [ending, damaged] : cases)
        EXPECT_TRUE(Files::read(path + ending) == damaged) << ending;
}

TEST_F(KeyValueStoreTest, AFileThatIsOutOfReachIsLeftAlone)
{
    KeyValueStore(path).setInt("coins", 500);
    {
        Database holder(path);
        // The lock lasts until holder goes out of scope. A locked file is not a damaged one: the
        // store stays closed, the flush fails and the coins are still there afterwards.
        ASSERT_TRUE(holder.run("PRAGMA locking_mode = EXCLUSIVE") && holder.run("BEGIN EXCLUSIVE"));
        KeyValueStore store(path);
        EXPECT_FALSE(store.isOpen());
        store.setInt("coins", 0);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(KeyValueStore(path).getInt("coins"), 500);
}
