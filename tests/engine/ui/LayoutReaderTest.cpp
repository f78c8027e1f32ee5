/*
 * Builds widget trees from JSON layouts and checks them by lookup, by position and by pixels. One
 * layout with many kinds of widget serves most tests: they load it, then resize, clone or draw the
 * tree. The constructor writes the layout, its sheet and its picture before each test, and a test
 * may overwrite or remove them to see what the reader and its widgets still depend on.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CustomImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/TextScene.h"

using namespace engine;

namespace {

// The numbers here and the coordinates in the tests depend on each other. "Ok" covers 130 to 190
// across and 5 to 35 up, and the list ends at x = 50, in the middle of its second item. "Back"
// comes first and has z -1, so it lies behind the rest.
constexpr std::string_view kEveryType = R"({
  "type": "Node", "size": [200, 100], "sheets": ["sheet.plist"], "children": [
    {"type": "Panel", "name": "Back", "size": [200, 100], "fill": "#0000ff80", "z": -1, "pinX": "stretch"},
    {"type": "Button", "name": "Ok", "picture": "#red.png", "disabled": "#green.png", "enabled": false,
     "size": [60, 30], "position": [160, 20], "pinX": "right", "swallow": false,
     "title": {"text": "Ok", "fontSize": 14, "offset": [0, 6], "outline": {"color": "#102030", "size": 2}}},
    {"type": "Text", "name": "Hint", "text": "one two three", "fontSize": 16, "size": [70, 40], "alignX": "left",
     "position": [100, 75], "pinX": "center", "pinY": "top", "shadow": {"offset": [1, -1]}},
    {"type": "AtlasText", "name": "Score", "text": "10", "file": "sheet.png", "cell": [10, 10], "position": [180, 90]},
    {"type": "LoadingBar", "name": "Bar", "picture": "sheet.png", "percent": 40, "position": [180, 70]},
    {"type": "Sprite", "picture": "sheet.png", "flipX": true, "position": [180, 50], "scale": [1.5, 1]},
    {"type": "List", "name": "List", "size": [50, 20], "direction": "horizontal", "gap": 5, "children": [
      {"type": "Image", "picture": "#red.png", "size": [30, 20], "opacity": 128},
      {"type": "CustomImage", "name": "Crop", "picture": "#green.png", "size": [30, 20], "tag": 4, "touch": true,
       "customInt": 7, "customNumber": 0.5, "customText": "wheat", "customPath": "a/b"}]}]})";

class LayoutReaderTest : public TextScene
{
protected:
    LayoutReaderTest()
    {
        // Each stripe is 10 wide, and the frames below take 6 from the middle of one: 2 to 8 in
        // red, 12 to 18 in green. The margin keeps the neighbour's colour out when a frame is
        // stretched.
        writeStripes("sheet.png", {kRed, kGreen});
        files.write("sheet.plist", R"(<sheet image="sheet.png">
            <frame name="red.png" x="2" y="0" width="6" height="10"/>
            <frame name="green.png" x="12" y="0" width="6" height="10"/></sheet>)");
        files.write("every.csb", kEveryType);
    }
};

} // namespace

TEST_F(LayoutReaderTest, BuildsEveryKindOfWidget)
{
    Widget* root = addAt({}, loadLayout("every.csb"));
    auto* button = findWidget<Button>(root, "Ok");
    // The middle of the 60 x 30 button is (30, 15), and the title's offset adds 6 to y.
    EXPECT_EQ(button->title()->position(), Vec2(30, 21));
    EXPECT_EQ(button->title()->style().outline, TextOutline({0x10, 0x20, 0x30}, 2));
    // Being disabled is a separate matter: the button's touch switch stays on although the layout
    // says "enabled": false.
    EXPECT_TRUE(button->isTouchEnabled() && !button->swallowsTouches());
    EXPECT_EQ(findWidget<Text>(root, "Hint")->size(), Size(70, 40));
    // Two characters in cells of 10 x 10.
    EXPECT_EQ(findWidget<AtlasText>(root, "Score")->size(), Size(20, 10));
    EXPECT_EQ(findWidget<LoadingBar>(root, "Bar")->percent(), 40);
    EXPECT_FALSE(findWidget(root, "Back")->isTouchEnabled());

    auto* crop = findWidget<CustomImageView>(root, "Crop");
    EXPECT_THAT(crop->customValues(), testing::FieldsAre(7, 0.5, "wheat", "a/b"));
    EXPECT_TRUE(crop->isTouchEnabled());

    // The disabled button shows its green picture near the corner, clear of the title.
    EXPECT_THAT(colorAt({135, 10}), LooksLike(kGreen));
    // The sprite is 20 x 1.5 = 30 wide and reaches from 165 to 195. Flipped, it has red on its
    // right.
    EXPECT_THAT(colorAt({190, 50}), LooksLike(kRed));
    // The second item starts at 30 + 5 = 35 and would reach 65, but the list clips it at 50. So 45
    // is green, while 55 shows the panel: blue at half opacity over black, about 128.
    EXPECT_THAT(colorAt({45, 10}), LooksLike(kGreen));
    EXPECT_THAT(colorAt({55, 10}), LooksLike(Color{0, 0, 128}));
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty());

    root->setOpacity(0);
    EXPECT_THAT(screenshot().pixels, testing::Each(kBlack));
}

// The width grows by 100 and the height by 40. A child pinned right moves by the full 100, to 250,
// even from the place that code gave it; a centred one moves by half, 100 to 150, and one pinned
// to the top goes from 75 to 115. The stretched panel grows in width alone, and the unpinned bar
// stays. The clone must have taken over the pins.
TEST_F(LayoutReaderTest, ResizingMovesPinnedChildrenFromWhereCodePutThem)
{
    for (Widget* root : {loadLayout("every.csb"), loadLayout("every.csb")->clone()}) {
        findWidget(root, "Ok")->setPosition(150, 25);
        root->setSize({300, 140});
        EXPECT_EQ(findWidget(root, "Ok")->position(), Vec2(250, 25));
        EXPECT_EQ(findWidget(root, "Hint")->position(), Vec2(150, 115));
        EXPECT_EQ(findWidget(root, "Back")->boundingBox(), Rect(0, 0, 300, 100));
        EXPECT_EQ(findWidget(root, "Bar")->position(), Vec2(180, 70));

        Widget* removed = findWidget(root, "Ok");
        removed->removeFromParent();
        root->setSize({200, 100});
        // A child that has left its parent no longer follows the parent's size.
        EXPECT_EQ(removed->x(), 250);
    }
}

TEST_F(LayoutReaderTest, ACloneLooksTheSameAndOutlivesTheOriginalAndItsSheet)
{
    Widget* root = addAt({}, loadLayout("every.csb"));
    // This box hangs on the button's inner renderer, not among its child widgets, and the clone
    // has to bring it along for the pictures to match.
    addBox({0, 0, 8, 8}, kWhite, findWidget(root, "Ok")->renderer());
    const Image original = screenshot();

    // The sheet goes before the clone is made, so frames already in use must stay usable without
    // the cache.
    spriteFrames().removeSheet("sheet.plist");
    Widget* copy = addAt({}, root->clone());
    // Changed after cloning and before the comparison: the copy must not share its text with the
    // original.
    findWidget<Text>(root, "Hint")->setText("changed");
    root->removeFromParent();
    stage().step(0);
    EXPECT_EQ(screenshot().pixels, original.pixels);
    EXPECT_EQ(findWidget<CustomImageView>(copy, "Crop")->customValues().text, "wheat");

    // The red picture has not been shown so far, as the button was disabled. The clone must hold
    // it too, with the sheet gone.
    findWidget(copy, "Ok")->setEnabled(true);
    EXPECT_THAT(colorAt({185, 10}), LooksLike(kRed));
}

// The text on disk is no longer a layout, so the second load can only succeed from what was parsed
// before. The sheet was dropped in between; had it not been loaded again, its frames would be
// reported as missing.
TEST_F(LayoutReaderTest, ParsesAFileOnceButLoadsItsSheetsEachTime)
{
    loadLayout("every.csb");
    files.write("every.csb", "gone");
    spriteFrames().removeSheet("sheet.plist");
    EXPECT_NE(loadLayout("every.csb"), nullptr);
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty());
}

TEST_F(LayoutReaderTest, AMalformedLayoutGivesNullAndIsNamedInTheLog)
{
    // Nested 100000 deep and never closed, this has to be refused without exhausting the stack.
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += R"({"type": "Node", "children": [)";
    // Covers text that is no layout or breaks off, unknown types and missing pictures, values of
    // the wrong kind, lists that are too short, and numbers out of range such as 1e300 for z. One
    // bad value anywhere makes the whole layout null.
    const std::string cases[] = {
        "",
        "[]",
        "{}",
        std::string(kEveryType.substr(0, 300)),
        nested,
        R"({"type": "Window"})",
        R"({"type": "Sprite"})",
        R"({"type": 3})",
        R"({"type": "Node", "children": {}})",
        R"({"type": "Node", "children": [null]})",
        R"({"type": "Node", "sheets": [1]})",
        R"({"type": "Node", "position": [1]})",
        R"({"type": "Node", "position": ["1", 2]})",
        R"({"type": "Node", "size": [-1, 2]})",
        R"({"type": "Node", "z": 1e300})",
        R"({"type": "Node", "visible": "no"})",
        R"({"type": "Panel", "fill": "#12345g"})",
        R"({"type": "Button", "title": "Ok"})",
        R"({"type": "Text", "alignX": "middle"})",
    };
    int number = 0;
    for (const std::string& text : cases) {
        // A name for each case keeps an earlier result from answering for a later one and lets the
        // log be matched to its file.
        const std::string name = "bad" + std::to_string(++number) + ".csb";
        files.write(name, text);
        testing::internal::CaptureStderr();
        // The text is cut in the failure message, because the nested case runs to about three
        // million characters.
        EXPECT_EQ(loadLayout(name), nullptr) << text.substr(0, 60);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(name));
    }
    EXPECT_EQ(loadLayout("absent.csb"), nullptr);
}
