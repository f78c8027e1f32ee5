/*
 * Labels take their characters from an image of equal cells, numbered from a given first
 * character, and are checked by size and by the colour of a cell.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/ui/AtlasText.h"
#include "support/TextScene.h"

using namespace engine;

using BitmapLabelTest = TextScene;

TEST_F(BitmapLabelTest, ACharacterMapShowsItsCellsAndSkipsWhatItLacks)
{
    writeStripes("digits.png", {kRed, kGreen, kBlue});
    // The cells stand for 1, 2 and 3, so x, 0 and 4 take no room. Blue and red remain, 20 wide
    // around x = 100.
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

    // At a content scale of 0.5, a cell of 10 nominal pixels is 20 units wide, so two characters
    // take 40.
    auto* text = addAt({100, 50}, make<AtlasText>("0", "digits.png", Size(10, 10), '0'));
    text->setText("12");
    EXPECT_EQ(text->size(), Size(40, 20));
    EXPECT_THAT(colorAt({110, 50}), LooksLike(kBlue));
}

TEST_F(BitmapLabelTest, AMissingImageGivesAnEmptyLabel)
{
    // The label still exists and can be added; it just has no width.
    EXPECT_EQ(addAt({100, 50}, BitmapLabel::fromCharacterMap("1", "absent.png", {10, 10}, '0'))->size().width, 0);
    EXPECT_THAT(colorAt({100, 50}), LooksLike(kBlack));
}
