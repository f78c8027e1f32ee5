#include "engine/text/BitmapLabel.h"

#include "engine/ui/AtlasText.h"
#include "support/TextScene.h"

using namespace engine;

using BitmapLabelTest = TextScene;

TEST_F(BitmapLabelTest, ACharacterMapShowsItsCellsAndSkipsWhatItLacks)
{
    writeStripes("digits.png", {kRed, kGreen, kBlue});
    auto* label = addAt({100, 50}, BitmapLabel::fromCharacterMap("3x041", "digits.png", {10, 10}, '1'));
    EXPECT_EQ(label->size(), Size(20, 10));
    EXPECT_THAT(colorAt({95, 50}), LooksLike(kBlue));
    EXPECT_THAT(colorAt({105, 50}), LooksLike(kRed));
}

TEST_F(BitmapLabelTest, CellsAreUnitsInCodeAndNominalPixelsInAnAtlasText)
{
    view().setContentScale(0.5f);
    writeStripes("digits.png", {kRed, kGreen, kBlue});
    EXPECT_EQ(BitmapLabel::fromCharacterMap("012", "digits.png", {20, 20}, '0')->size(), Size(60, 20));

    auto* text = addAt({100, 50}, make<AtlasText>("0", "digits.png", Size(10, 10), '0'));
    text->setText("12");
    EXPECT_EQ(text->size(), Size(40, 20));
    EXPECT_THAT(colorAt({110, 50}), LooksLike(kBlue));
}

TEST_F(BitmapLabelTest, AFontFilePlacesEachCharacter)
{
    writeStripes("page.png", {kRed, kGreen});
    files.write("font.fnt", "info face=\"Test\" size=20\r\n"
                            "common lineHeight=20 base=16 pages=1\r\n"
                            "page id=0 file=\"page.png\"\r\n"
                            "chars count=2\r\n"
                            "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=20\r\n"
                            "char id=228 x=10 y=0 width=10 height=10 xoffset=10 yoffset=10 xadvance=20\r\n");
    auto* label = addAt({100, 50}, BitmapLabel::fromFontFile("Aä\nA", "font.fnt"));
    EXPECT_EQ(label->size(), Size(40, 40));
    EXPECT_THAT(colorAt({85, 65}), LooksLike(kRed));
    EXPECT_THAT(colorAt({115, 55}), LooksLike(kGreen));
    EXPECT_THAT(colorAt({85, 45}), LooksLike(kRed));
}

TEST_F(BitmapLabelTest, MissingOrMalformedFilesFailSoftly)
{
    files.write("cut.fnt", "common lineHeight=20\npage id=0 file=\"\nchar id=65 x=");
    EXPECT_EQ(BitmapLabel::fromFontFile("A", "cut.fnt"), nullptr);
    EXPECT_EQ(BitmapLabel::fromFontFile("A", "absent.fnt"), nullptr);
    EXPECT_EQ(addAt({100, 50}, BitmapLabel::fromCharacterMap("1", "absent.png", {10, 10}, '0'))->size().width, 0);
    EXPECT_THAT(colorAt({100, 50}), LooksLike(kBlack));
}
