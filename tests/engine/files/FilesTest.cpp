/*
 * Checks how file names are looked up, written and listed, using a temporary content folder with
 * two search paths below it. The paths are set once for each test, and the files are written
 * afterwards, so lookups have to see files made later. Reads that fail leave a report, which the
 * test takes away again.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class FilesTest : public testing::Test
{
protected:
    FilesTest()
    {
        Files::setContentDirectory(folder.path("content"));
        Files::addSearchPath("game");
        Files::addSearchPath("extra");
    }

    TemporaryDirectory folder;
};

TEST_F(FilesTest, TriesTheSearchPathsInOrderAndThenTheContentDirectory)
{
    // Each file holds its own path, so the text read tells which one was found. The last entry
    // makes game/c a folder, which must be passed over in favor of the file c.
    for (const std::string file : {"game/a", "extra/a", "a", "extra/b", "b", "c", "game/c/folder"})
        folder.write("content/" + file, file);

    EXPECT_EQ(Files::read("a"), "game/a");
    EXPECT_EQ(Files::read("b"), "extra/b");
    EXPECT_EQ(Files::read("c"), "c");
    // A full path is read as it stands. The s suffix keeps the zero byte in the literal, and no
    // line ending may be changed.
    EXPECT_EQ(Files::read(folder.write("elsewhere", "x\0\r\n"s)), "x\0\r\n"s);
    EXPECT_EQ(Files::read(Files::beside("folder/sheet.plist", "../b")), "extra/b");
}

TEST_F(FilesTest, TellsAnEmptyFileFromAnAbsentOne)
{
    folder.write("content/game/empty", "");

    EXPECT_EQ(Files::read("empty"), "");
    // Asking whether a file exists leaves no report, so "optional" is missing from the list below.
    EXPECT_FALSE(Files::exists("optional"));
    EXPECT_FALSE(Files::exists(""));
    EXPECT_EQ(Files::read("absent"), std::nullopt);
    EXPECT_THAT(takeMissingReports(), ElementsAre("file absent"));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(Files::setWritableDirectory(folder.path("data/new")));
    ASSERT_EQ(Files::writableDirectory(), folder.path("data/new/"));
    const std::string file = Files::writableDirectory() + "picture";
    ASSERT_TRUE(Files::write(file, "old"));

    // A folder with something in it now stands at picture.part, and that alone must make the write
    // fail.
    folder.write("data/new/picture.part/in the way", "");
    EXPECT_FALSE(Files::write(file, "new"));
    EXPECT_EQ(Files::read(file), "old");
    EXPECT_FALSE(Files::setWritableDirectory(file + "/below a file"));
}

TEST_F(FilesTest, ListsThePackageBelowAFolder)
{
    for (const std::string file :
         {"content/game/levels/b.tmx", "content/game/levels/a.tmx", "content/game/c", "secret"})
        folder.write(file, "");

    // The names come back sorted, though b was written before a, and under "assets/" even when a
    // full path with stray slashes was asked for.
    const auto levels = ElementsAre("assets/game/levels/a.tmx", "assets/game/levels/b.tmx");
    EXPECT_THAT(Files::packageEntries("assets/game/levels"), levels);
    EXPECT_THAT(Files::packageEntries(folder.path("content/game//levels/")), levels);
    // Climbing out is not possible: the three files of the content folder are listed, and "secret"
    // beside it is not.
    EXPECT_THAT(Files::packageEntries("assets/.."), testing::SizeIs(3));
    EXPECT_THAT(Files::packageEntries("assets/nowhere"), IsEmpty());
}
