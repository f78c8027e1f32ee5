/*
 * Tests how widgets keep size, place and look when their content changes: pictures are swapped,
 * bars filled, titles replaced and parts faded. Pictures made of plain stripes let one pixel tell
 * which part of a picture is drawn where. The last test needs no picture and covers looking
 * widgets up by name.
 */
#include "engine/base/Log.h"
#include "engine/graphics/NineSliceSprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/TextScene.h"

using namespace engine;

namespace {

class WidgetTest : public TextScene
{
protected:
    WidgetTest()
    {
        writeStripes("red.png", {kRed});
        writeStripes("flag.png", {kRed, kGreen, kBlue});
    }

    // Members are set up before the constructor's body runs, so these name files that the body has
    // yet to write.
    const Picture red = Picture::file("red.png");
    const Picture flag = Picture::file("flag.png");
};

} // namespace

// The missing frame is reported once and leaves the size at that of the flag, 30 x 10. Once a size
// is set, it holds for later pictures, even one given to the renderer directly: the image spans 40
// to 160, so x = 155 lies in its blue last third.
TEST_F(WidgetTest, AnImageFollowsItsPictureUntilItIsGivenASize)
{
    auto* image = addAt({100, 50}, make<ImageView>(red));
    image->setPicture(flag);
    image->setPicture(Picture::frame("absent.png"));
    EXPECT_EQ(image->size(), Size(30, 10));
    EXPECT_THAT(takeMissingReports(), testing::SizeIs(1));

    image->setSize({120, 40});
    image->setPicture(red);
    // As a frame animation on the renderer does.
    static_cast<Sprite*>(image->renderer())->showFile("flag.png");
    EXPECT_THAT(colorAt({155, 65}), LooksLike(kBlue));
}

// Half of 180 puts the end at 90, and the stretched flag is green from 60 to 120. Cut, the bar
// shows green on the filled side of 90. Direction Left keeps the right half. Sliced, the whole
// flag is squeezed into 90 to 180 with its ends 10 wide, so x = 95 is now red.
TEST_F(WidgetTest, ALoadingBarCutsAPlainPictureAndShortensASlicedOne)
{
    auto* bar = addOver({0, 0, 180, 20}, make<LoadingBar>(flag, 50));
    EXPECT_THAT(colorAt({85, 10}), LooksLike(kGreen));
    EXPECT_THAT(colorAt({95, 10}), LooksLike(kBlack));

    bar->setDirection(LoadingBar::Direction::Left);
    EXPECT_THAT(colorAt({85, 10}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({95, 10}), LooksLike(kGreen));

    bar->setSlice({10, 0, 10, 0});
    EXPECT_THAT(colorAt({85, 10}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({95, 10}), LooksLike(kRed));

    bar->setPercent(140);
    EXPECT_EQ(bar->percent(), 100);
    bar->setPercent(-5);
    EXPECT_EQ(bar->percent(), 0);
    // At zero nothing may remain, not even the fixed ends of the sliced picture.
    EXPECT_THAT(colorAt({178, 10}), LooksLike(kBlack));
}

// The title keeps its distance of 7 from the middle: in a button of 100 x 60 that is 30 + 7 = 37.
// The long text shrinks to fit inside the width of 100. A maximum width set on the title itself
// takes precedence, so the narrower button no longer limits it.
TEST_F(WidgetTest, ATitleKeepsItsPlaceAndFitsItsButton)
{
    auto* button = make<Button>(red);
    button->title()->setY(button->title()->y() + 7);
    button->setTitle("A very long title");
    button->setSize({100, 60});
    EXPECT_EQ(button->title()->position(), Vec2(50, 37));
    EXPECT_THAT(button->title()->size().width, testing::AllOf(testing::Gt(70), testing::Lt(100)));

    button->title()->setMaxWidth(200);
    button->setSize({50, 60});
    EXPECT_GT(button->title()->size().width, 180);
}

// The green box is a child, so it stays visible when the button fades out. With global z 1 the
// button's picture rises above both the blue box and its own child, which remain at 0.
TEST_F(WidgetTest, OpacityAndGlobalZReachTheInnerPartsButNotTheChildren)
{
    auto* button = addOver({0, 0, 100, 100}, make<Button>(red));
    addBox({0, 0, 10, 10}, kGreen, button);
    addAt({150, 50}, make<Text>("I", "", 60))->setGlobalZ(1);
    button->setOpacity(0);
    EXPECT_THAT(colorAt({50, 50}), LooksLike(kBlack));
    EXPECT_THAT(colorAt({5, 5}), LooksLike(kGreen));

    button->setOpacity(255);
    button->setGlobalZ(1);
    addBox({0, 0, 200, 100}, kBlue);
    EXPECT_THAT(colorAt({5, 5}), LooksLike(kRed));
    EXPECT_THAT(colorAt({150, 50}), LooksLike(kWhite));
}

// The first "Label" lies deeper but in an earlier branch, so it wins over the one directly below
// the node. Asking for a Button of that name fails and is reported, as is a search without a root;
// the optional lookup stays silent.
TEST_F(WidgetTest, LookupIsDepthFirstAndReportsOnlyWhatMustBeThere)
{
    auto* deep = make<Text>();
    node->addChild(make<Node>());
    node->children().front()->addChild(deep);
    node->addChild(make<Text>());
    deep->setName("Label");
    node->children().back()->setName("Label");

    EXPECT_EQ(findWidget<Text>(node, "Label"), deep);
    EXPECT_EQ(findOptionalWidget(node, "Other"), nullptr);
    EXPECT_EQ(findWidget<Button>(node, "Label"), nullptr);
    EXPECT_EQ(findWidget(nullptr, "Rootless"), nullptr);
    EXPECT_THAT(takeMissingReports(), testing::ElementsAre("widget Label", "widget Rootless"));
}
