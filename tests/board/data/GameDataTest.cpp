/*
 * Checks how GameData reads its tables and language documents from files that the tests write
 * themselves, and what it falls back on when a file is absent or cannot be parsed.
 */
#include "board/data/GameData.h"

#include "engine/base/Log.h"
#include "support/TemporaryContent.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class GameDataTest : public testing::Test
{
protected:
    TemporaryContent content;
    GameData data;
};

} // namespace

TEST_F(GameDataTest, SwitchesLanguageOnlyToASoundDocument)
{
    content.write("text/lan.txt", "id,text\nde,german\nfr,broken\nes,list\n");
    content.write("text/lan_en.txt", R"({"yes": "Yes", "font_name": "a.ttf", "slim_num_font_name": "b.ttf"})");
    content.write("text/german.txt", R"(/* German */ {"yes": "Ja", "font_name": "c.ttf", "revise_height": 6})");
    content.write("text/broken.txt", R"({"yes": "Oui", )");
    content.write("text/list.txt", "[1]");
    data.initConfig();

    data.setLanguageByName("unlisted");
    EXPECT_EQ(data.getText("yes") + data.getSlimNumFontName(), "Yesb.ttf");

    // German replaces English as a whole: it names no slim font, so the last part is empty and not
    // "b.ttf". The cut-off French document and the Spanish list are then refused, and German
    // stays.
    for (const char* language : {"de", "fr", "es"}) {
        data.setLanguageByName(language);
        EXPECT_EQ(data.getText("yes") + data.getFontName() + data.getSlimNumFontName(), "Jac.ttf") << language;
        EXPECT_EQ(data.getReviseHeight(), 6);
    }
    EXPECT_EQ(data.getText("no"), "");
    EXPECT_THAT(engine::takeMissingReports(), ElementsAre("text no"));
}

TEST_F(GameDataTest, WithoutItsFilesItStillHasTables)
{
    bool isLoaded = false;
    // The callback has to run before this call returns, since its result is checked at once.
    data.initWithAsyn([&](bool ok) { isLoaded = ok; }, nullptr);
    EXPECT_TRUE(isLoaded);
    EXPECT_EQ(data.getLanguageConfig()->size(), 0);
    EXPECT_FALSE(data.getCumtonConfig()->getBool("IsHavaSnow"));
}

TEST_F(GameDataTest, ReadsTheOtherTablesOnce)
{
    content.write("text/CumtonConfig.txt", "IsHavaSnow\ttrue\n");
    content.write("text/taskdes_en.txt", "id\tdes\n1\tWin, twice\n");
    EXPECT_TRUE(data.getCumtonConfig()->getBool("IsHavaSnow"));
    EXPECT_EQ(data.getConfigTaskDes("en")->getString("1", "des"), "Win, twice");

    // A table that was absent when first asked for stays null, even after its file has been
    // written.
    EXPECT_EQ(data.getConfigTaskDes("de"), nullptr);
    content.write("text/taskdes_de.txt", "id\tdes\n");
    EXPECT_EQ(data.getConfigTaskDes("de"), nullptr);
}
