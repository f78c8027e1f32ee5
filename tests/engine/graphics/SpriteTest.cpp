/*
 * Sprites, nine-slice panels and animations are drawn from one small sheet whose quarters differ
 * in colour, so a single pixel tells which part of the picture lies where. The fixture writes the
 * image and its plist and loads the sheet before each test. Other tests remove or reload that
 * sheet, or offer broken ones, and look at what the frame cache and existing sprites still hold.
 */
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/NineSliceSprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/DrawnScene.h"
#include "support/ImageFiles.h"

using namespace engine;

namespace {

/// The sheet's image is four squares of 10 pixels: red and green above, blue and white below.
class Sprites : public DrawnScene
{
protected:
    Sprites()
    {
        Image image{20, 20, {}};
        // The index picks the quarter: pixel / 200 is the upper or lower half, pixel % 20 / 10 the
        // left or right one. Pixel 215 gives 1 * 2 + 1 = 3, which is white.
        for (int pixel = 0; pixel < 400; ++pixel)
            image.pixels.push_back(std::array{kRed, kGreen, kBlue, kWhite}[pixel / 200 * 2 + pixel % 20 / 10]);
        files.writePng("ui/sheet.pvr.ccz", image);
        files.write("ui/sheet.plist", R"(<sheet image="sheet.pvr.ccz">
            <frame name="all" x="0" y="0" width="20" height="20"/>
            <frame name="blue" x="0" y="10" width="10" height="10"/>
            <frame name="trimmed" x="10" y="0" width="10" height="10" left="5" top="20" sourceWidth="40"
                   sourceHeight="40"/></sheet>)");
        EXPECT_TRUE(spriteFrames().addSheet("ui/sheet.plist"));
    }

    ImageFiles files;
};

TEST_F(Sprites, AreUprightAndMirrorOnlyTheirPicture)
{
    Sprite* sprite = addOver({0, 0, 100, 100}, Sprite::fromFrame("all"));
    addBox({0, 0, 5, 5}, kBlack, sprite);
    EXPECT_EQ(colorAt({20, 80}), kRed);
    EXPECT_EQ(colorAt({80, 20}), kWhite);
    // The flips add up: mirrored both ways, the upper left shows the lower right quarter, white.
    // The black child stays in its corner because only the picture is mirrored. Turning the sprite
    // by 180 degrees then mirrors it sideways once more and brings blue there.
    sprite->setFlippedX(true);
    EXPECT_EQ(colorAt({20, 80}), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(colorAt({20, 80}), kWhite);
    EXPECT_EQ(colorAt({2, 2}), kBlack);
    sprite->setRotationY(180);
    EXPECT_EQ(colorAt({20, 80}), kBlue) << "the back is not culled";
}

TEST_F(Sprites, PlaceATrimmedFrameInItsWholePicture)
{
    Sprite* sprite = Sprite::fromFrame("trimmed");
    EXPECT_EQ(sprite->size(), Size(40, 40));
    addOver({0, 0, 40, 40}, sprite);
    const Image frame = screenshot();
    // The sheet counts from the top and the scene from the bottom: 40 - 20 - 10 puts the green
    // square at y 10 to 20, and left="5" at x 5 to 15. These two points are the centres of its
    // outermost pixels, and the count below shows that nothing else is drawn.
    EXPECT_EQ(colorIn(frame, {5.5f, 10.5f}), kGreen);
    EXPECT_EQ(colorIn(frame, {14.5f, 19.5f}), kGreen);
    EXPECT_EQ(std::ranges::count(frame.pixels, kBlack), 200 * 100 - 100);
}

TEST_F(Sprites, KeepTheirPictureWhenAnotherIsMissing)
{
    // Asking with find() is silent, while fromFrame() and showFrame() report the missing name.
    EXPECT_EQ(spriteFrames().find("absent"), nullptr);
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty());
    EXPECT_EQ(Sprite::fromFrame("absent"), nullptr);
    Sprite* sprite = Sprite::fromFrame("blue");
    sprite->showFrame("other");
    EXPECT_EQ(sprite->size(), Size(10, 10));
    EXPECT_THAT(takeMissingReports(), testing::ElementsAre("frame absent", "frame other"));
}

TEST_F(Sprites, OutliveTheirSheetWhosePurgedFramesComeBackWithIt)
{
    const Sprite* sprite = addOver({0, 0, 10, 10}, Sprite::fromFrame("blue"));
    stage().step(0);
    // The sprite holds "blue", so the purge drops "all" but not that frame. Loading the sheet
    // again must hand out the same "blue" object instead of a second one.
    spriteFrames().purgeUnused();
    EXPECT_EQ(spriteFrames().find("all"), nullptr);
    spriteFrames().addSheet("ui/sheet.plist");
    EXPECT_NE(spriteFrames().find("all"), nullptr);
    EXPECT_EQ(spriteFrames().find("blue"), sprite->frame());

    spriteFrames().removeSheet("ui/sheet.plist");
    textures().remove("ui/sheet.pvr.ccz");
    stage().step(0);
    EXPECT_EQ(spriteFrames().find("blue"), nullptr);
    EXPECT_EQ(colorAt({5, 5}), kBlue);
}

TEST_F(Sprites, MalformedSheetsAddNothing)
{
    // Apart from the unclosed sheet, this start is valid. Its frame "good" must not be left in the
    // cache when something after it is wrong, so a sheet is added whole or not at all. The frame
    // "outside" fails because 15 + 10 passes the image's width of 20.
    const std::string start = R"(<sheet image="sheet.pvr.ccz"><frame name="good" width="1" height="1"/>)";
    for (const std::string& text :
         {std::string(), start, std::string("<other/>"), std::string(R"(<sheet image="absent.png"/>)"),
          start + R"(<frame name="outside" x="15" width="10" height="1"/></sheet>)",
          start + R"(<frame name="empty" width="wide" height="1"/></sheet>)",
          start + R"(<frame name="shrunk" width="5" height="5" sourceWidth="0"/></sheet>)"}) {
        files.write("ui/bad.plist", text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(spriteFrames().addSheet("ui/bad.plist")) << text;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("ui/bad.plist"));
        EXPECT_EQ(spriteFrames().find("good"), nullptr);
    }
}

TEST_F(Sprites, NineSlicesKeepTheirBordersAndCanBeCutOff)
{
    // The borders are twelve pixels at the left and top and two at the right and bottom. They are
    // not stretched, so the colours still change ten pixels from the upper left corner, at x = 10
    // and y = 90.
    auto* panel = addOver({0, 0, 200, 100}, make<NineSliceSprite>(spriteFrames().frame("all"), Insets{12, 12, 2, 2}));
    EXPECT_EQ(colorAt({9.5f, 90.5f}), kRed);
    EXPECT_EQ(colorAt({10.5f, 90.5f}), kGreen);
    EXPECT_EQ(colorAt({9.5f, 89.5f}), kBlue);
    EXPECT_EQ(colorAt({199.5f, 0.5f}), kWhite);

    // A quarter of the width of 200 leaves the first 50 pixels. The panel is cut there, not
    // squeezed, so the corner looks as before.
    panel->setShownPart({0, 0, 0.25f, 1});
    EXPECT_EQ(colorAt({9.5f, 90.5f}), kRed);
    EXPECT_EQ(colorAt({49.5f, 50}), kWhite);
    EXPECT_EQ(colorAt({50.5f, 50}), kBlack);

    // 15 + 5 uses up all 20 pixels of the picture and leaves no middle to stretch.
    panel->setInsets({15, 15, 5, 5});
    EXPECT_EQ(colorAt({40, 50}), kWhite) << "borders that meet leave no hole";
}

TEST_F(Sprites, AnimationsShowEachFrameInTurnAndLeaveTheLast)
{
    const std::vector frames{spriteFrames().frame("all"), spriteFrames().frame("blue"),
                             spriteFrames().frame("trimmed")};
    auto* sprite = addOver({}, make<Sprite>());
    sprite->run(animate(make<Animation>(frames, 0.5f)));
    // Each frame lasts half a second: 0.4 is still in the first, 0.6 in the second, and 5.6 is
    // past the end at 1.5.
    startAndPass(0.4f);
    EXPECT_EQ(sprite->frame(), frames[0]);
    stage().step(0.2f);
    EXPECT_EQ(sprite->frame(), frames[1]);
    stage().step(5);
    EXPECT_EQ(sprite->frame(), frames[2]);
    EXPECT_EQ(sprite->actionCount(), 0u);
}

} // namespace
