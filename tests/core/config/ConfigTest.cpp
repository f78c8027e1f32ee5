/*
 * Pins how separated text becomes tables of string fields and how Config keeps the files it has
 * opened. Each test writes its text through TemporaryContent, then reads it back through a Config
 * of its own. Edits stay in that Config's memory, so a second Config reads the text afresh.
 */
#include "core/config/Config.h"

#include "support/TemporaryContent.h"

#include <gmock/gmock.h>

using namespace tarv;
using testing::ElementsAre;
using testing::Key;

namespace {

class ConfigTest : public testing::Test
{
protected:
    TemporaryContent content;
    Config config;
};

} // namespace

TEST_F(ConfigTest, EachRowUnderAHeaderIsATable)
{
    content.write("rows", "id\tx\tx\tn\n9\tp\tq\t1\n10\ta\tb\t2\n9\tr\ts\n");
    const ConfigFile* file = config.getConfigFile("rows");
    // Table names are ordered as text, so "10" comes before "9".
    ASSERT_THAT(file->getAllTables(), ElementsAre(Key("10"), Key("9")));
    // The later row 9 replaces the earlier one, the second x column overrides the first (s over
    // r), and the missing last cell becomes an empty n.
    EXPECT_EQ(file->getTable(9)->iteratorField(), (ConfigTable::Fields{{"id", "9"}, {"x", "s"}, {"n", ""}}));
    // The default serves only an absent field or table; an empty field reads as 0.
    EXPECT_EQ(file->getInt(9, "n", 7), 0);
    EXPECT_EQ(file->getInt(9, "absent", 7), 7);
    EXPECT_EQ(file->getInt(8, "n", 7), 7);
}

TEST_F(ConfigTest, ASingleTableHasAFieldOnEachRow)
{
    content.write("pairs", "k,v\n,w\nk,\"y,z\",more\n");
    const ConfigFile* file = config.getConfigFile("pairs", true, Config::CONFIG_TYPE_CSV);
    // The row without a key adds nothing, the later k replaces v, and cells past the second are
    // ignored.
    EXPECT_EQ(file->getTable("0")->iteratorField(), (ConfigTable::Fields{{"k", "y,z"}}));

    content.write("empty", "");
    EXPECT_TRUE(config.getConfigFile("empty", true)->isHaveTable("0"));
}

TEST_F(ConfigTest, KeepsWhatItOpenedButNotAFailure)
{
    EXPECT_EQ(config.getFloat("late", "a", "n", 2.5f), 2.5f);
    config.setInt("late", "a", "n", 1);
    content.write("late", "id;n\na;1.5");
    EXPECT_EQ(config.getConfigFile("late", false, Config::CONFIG_TYPE{5}), nullptr);
    EXPECT_EQ(config.size(), 0);

    const ConfigFile* file = config.getConfigFile("late", false, Config::CONFIG_TYPE_OTHER, ";");
    EXPECT_EQ(config.getFloat("late", "a", "n"), 1.5f);
    // The name alone finds an opened file: the differing arguments are not used to read it again.
    EXPECT_EQ(config.getConfigFile("late", true), file);
}

TEST_F(ConfigTest, ChangesReachNeitherTheFileNorACopy)
{
    content.write("rows", "id\tn\na\t1");
    const auto copy = config.getConfigFile("rows")->copy();
    config.deleteField("rows", "a", "n");
    config.setFloat("rows", "b", "n", 1.5f);

    EXPECT_EQ(config.getInt("rows", "a", "n", -1), -1);
    EXPECT_EQ(config.getString("rows", "b", "n"), "1.500000");
    EXPECT_EQ(copy->getInt("a", "n"), 1);
    EXPECT_EQ(Config().getInt("rows", "a", "n"), 1);
}

TEST(ConfigTable, OnlyTheWordTrueIsTrue)
{
    ConfigTable table;
    EXPECT_TRUE(table.getBool("flag", true));
    table.setString("flag", "TRUE");
    EXPECT_TRUE(table.getBool("flag"));
    for (const char* text : {"", "1", "yes", "tru", "true1"}) {
        table.setString("flag", text);
        EXPECT_FALSE(table.getBool("flag", true)) << text;
    }
}
