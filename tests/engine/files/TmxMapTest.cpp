/*
 * Parses a small map from text, from a file and from zip archives, and checks both the values read
 * and the refusal of bad input. One map text serves the tests, and writeArchive packs it with or
 * without encryption. The parsed map gives its object groups in order, with offsets already
 * applied and y counted from the bottom. The damage tests first show that the undamaged archive
 * can be read.
 */
#include "engine/files/TmxMap.h"

#include "engine/files/Files.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <zip.h>

using namespace engine;

namespace {

// The map is 24 rows of 32, so 768 high. It holds traps for the parser: an object group inside a
// tileset, one nested in a folder, a number with words after it, and an id too large for an int.
const std::string level = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="32" height="24" tilewidth="32" tileheight="32">
 <tileset firstgid="1" name="cards">
  <tile id="0"><objectgroup><object id="1" x="0" y="0"/></objectgroup></tile>
 </tileset>
 <group name="folder">
  <objectgroup name="first" offsetx="10" offsety="4">
   <properties><property name="PokerCount" type="int" value="12 cards"/></properties>
   <object id="7" gid="1" x="100.75" y="68" width="74" height="110" rotation="-15.9">
    <properties>
     <property name="id" value="3"/>
     <property name="Blank" value=""/>
     <property name="Off" type="bool" value="false"/>
     <property name="Note">two
lines</property>
    </properties>
   </object>
  </objectgroup>
 </group>
 <objectgroup name="second"><object id="99999999999"/></objectgroup>
</map>)";

// The final 0 tells libzip not to free the buffer. The text is read when the archive is closed, so
// it must live until then. ZIP_TRUNCATE drops what an earlier call wrote to the same path.
void writeArchive(const std::string& path, zip_uint16_t encryption)
{
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const zip_int64_t entry =
        zip_file_add(archive, "1.tmx", zip_source_buffer(archive, level.data(), level.size(), 0), 0);
    zip_file_set_encryption(archive, entry, encryption, "open sesame");
    zip_close(archive);
}

} // namespace

TEST(TmxMap, ReadsObjectGroupsInFileOrderWithYUp)
{
    const auto map = TmxMap::parse(level, "level");
    ASSERT_TRUE(map);
    // The group inside the tileset is not counted, but the one in the folder is.
    ASSERT_EQ(map->objectGroups.size(), 2u);
    EXPECT_EQ(map->objectGroups[0].properties.integer("PokerCount"), 12);
    EXPECT_EQ(map->objectGroups[1].objects.at(0).integer("id"), INT_MAX);

    const TmxProperties& card = map->objectGroups[0].objects.at(0);
    // The property named id wins over the object's own id of 7.
    EXPECT_EQ(card.integer("id"), 3);
    // 100.75 plus the group's offset of 10 is 110.75, and the fraction is cut off. The rotation is
    // cut toward zero in the same way, from -15.9 to -15.
    EXPECT_EQ(card.integer("x"), 110);
    // The object's y is turned over, but the group's offset is added as it is: 768 - 68 + 4 = 704.
    EXPECT_EQ(card.integer("y"), 768 - 68 + 4);
    EXPECT_EQ(card.integer("rotation"), -15);
    EXPECT_EQ(card.text("Note"), "two\nlines");
    // A property that is present but blank counts as true, unlike one that is absent.
    EXPECT_TRUE(card.boolean("Blank"));
    EXPECT_FALSE(card.boolean("Off"));
    EXPECT_FALSE(card.boolean("Absent"));
}

TEST(TmxMap, RefusesWhatIsNoMapAndNamesTheFile)
{
    const TemporaryDirectory folder;
    // The texts are an empty one, a map cut off in the middle, and well-formed markup with a
    // different root.
    for (const std::string& text : {std::string(), level.substr(0, level.size() / 2), std::string("<html/>")}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(TmxMap::load(folder.write("broken.tmx", text)));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("broken.tmx"));
    }
}

TEST(TmxMap, ReadsFromAnArchiveOnlyWithItsPassword)
{
    const TemporaryDirectory folder;
    const std::string archive = folder.path("levels.zip");
    // The older and the newer zip encryption must behave alike: a wrong password, an empty one and
    // an unknown entry give no map.
    for (const zip_uint16_t encryption : {ZIP_EM_TRAD_PKWARE, ZIP_EM_AES_256}) {
        writeArchive(archive, encryption);
        EXPECT_EQ(TmxMap::loadFromArchive(archive, "1.tmx", "open sesame").value().objectGroups.size(), 2u);
        EXPECT_FALSE(TmxMap::loadFromArchive(archive, "1.tmx", "wrong"));
        EXPECT_FALSE(TmxMap::loadFromArchive(archive, "1.tmx", ""));
        EXPECT_FALSE(TmxMap::loadFromArchive(archive, "2.tmx", "open sesame"));
    }
}

TEST(TmxMap, RefusesADamagedArchive)
{
    const TemporaryDirectory folder;
    writeArchive(folder.path("levels.zip"), ZIP_EM_NONE);
    std::string bytes = Files::read(folder.path("levels.zip")).value();
    ASSERT_TRUE(TmxMap::loadFromArchive(folder.path("levels.zip"), "1.tmx", ""));

    EXPECT_FALSE(TmxMap::loadFromArchive(folder.write("cut.zip", bytes.substr(0, bytes.size() / 2)), "1.tmx", ""));
    // One bit is flipped and the length stays the same, so the damage shows in the contents and
    // not in the size.
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_FALSE(TmxMap::loadFromArchive(folder.write("flipped.zip", bytes), "1.tmx", ""));
    EXPECT_FALSE(TmxMap::loadFromArchive(folder.path("absent.zip"), "1.tmx", ""));
}
