/*
 * Recolours nodes through Tools and checks the result in drawn pixels, first on plain boxes and
 * then on a button's title. Box tests read a single pixel at a known point, while label tests look
 * for the brightest pixel of the screenshot. They also cover which nodes of a subtree are reached,
 * how a switch is undone, and the cached program that a recoloured node ends up with.
 */
#include "engine/render/ProgramCache.h"
#include "engine/ui/Button.h"
#include "framework/shaders/LabelCostomProgramState.h"
#include "framework/tools/Tools.h"
#include "support/DrawnScene.h"
#include "support/GameTest.h"

#include <algorithm>

using namespace engine;
using namespace tarv;
using enum NODE_COLOR_TYPE;

namespace {

using ColorSwitch = DrawnScene;

TEST_F(ColorSwitch, EachSettingChangesThePixelsAsItSays)
{
    // Contrast pulls towards the middle: (200 - 127.5) * 0.5 + 127.5 = 164. Relative RGB adds
    // fractions of 255, so -0.2 turns 200 into 149. Hue is in degrees and wraps: tan has hue 30,
    // and -120 takes it to 270. Saturation is held within 0 to 1, so the absolute 2 acts as 1, and
    // 0.8 + 1 on the last row also gives 1, which brings the lowest channel to 0.
    constexpr Color tan{200, 150, 100};
    const struct
    {
        Color before;
        ColorSetting setting;
        Color after;
    } cases[] = {{tan, {.brightness = 0.5f}, {100, 75, 50}},
                 {tan, {.contrast = 0.5f}, {164, 139, 114}},
                 {kRed, {.brightness = 0.5f, .saturation = 0}, {54, 54, 54}},
                 {tan, {RGB, true, -0.2f, 0, 0.2f}, {149, 150, 151}},
                 {tan, {RGB, false, 1, 0, 0}, kRed},
                 {tan, {HSV, false, 298, 0.87f, 1}, {248, 33, 255}},
                 {tan, {HSL, false, 240, 2, 0.75f}, {128, 128, 255}},
                 {tan, {HSV, true, 120, 0, 0}, {100, 200, 150}},
                 {tan, {HSL, true, -120, 0, 0}, {150, 100, 200}},
                 {{40, 120, 80}, {HSL, true, 0, -1, 0}, {80, 80, 80}},
                 {{40, 80, 200}, {HSV, true, 0, 1, 0}, {0, 50, 200}}};
    for (const auto& [before, setting, after] : cases) {
        // Every box lands on the same spot and covers the one before, so the pixel read is that of
        // the newest.
        Tools::switchColorProperty(addBox({0, 0, 50, 50}, before), setting);
        EXPECT_THAT(colorAt({25, 25}), LooksLike(after));
    }
}

TEST_F(ColorSwitch, AReplacedColourKeepsThePicturesShape)
{
    addBox({0, 0, 200, 100}, kBlue);
    // Replacing the colour must leave alpha alone: the transparent box stays invisible, and green
    // at alpha 128 becomes red at 128 over blue, hence 128, 0, 127.
    Tools::switchNodeColor(addBox({0, 0, 50, 50}, kTransparent), RGB, false, 1, 0, 0);
    Tools::switchNodeColor(addBox({50, 0, 50, 50}, kGreen.withAlpha(128)), RGB, false, 1, 0, 0);

    EXPECT_THAT(colorAt({25, 25}), LooksLike(kBlue));
    EXPECT_THAT(colorAt({75, 25}), LooksLike(Color{128, 0, 127}));
}

TEST_F(ColorSwitch, ReachesTheWholeSubtreeButTheExcludedAndIsUndoneByAnySwitch)
{
    Node* dimmed = addBox({0, 0, 50, 50}, kWhite, node);
    Node* spared = addBox({50, 0, 50, 50}, kWhite, node);
    // Positions add up through the parents, so this box covers x from 100 to 150. It is not
    // excluded by name and must be spared because its parent is.
    addBox({50, 0, 50, 50}, kWhite, spared);

    Tools::switchColorBrightness(node, true, 0.5f, {spared});
    EXPECT_THAT(colorAt({25, 25}), LooksLike(Color{128, 128, 128}));
    EXPECT_THAT(colorAt({75, 25}), LooksLike(kWhite));
    EXPECT_THAT(colorAt({125, 25}), LooksLike(kWhite));
    // The name under which the program is cached is spelled from the settings, with the brightness
    // of 0.5 among them. A change to its format shows up here.
    EXPECT_EQ(dimmed->programState(),
              programs().find("SwitchColorProperty_0_1_0.000000_0.000000_0.000000_0.500000_1.000000_1.000000"));

    // Switching contrast off removes the brightness set above: off restores the node's own look,
    // whichever setting was on.
    Tools::switchColorContrast(node, false, 0.5f);
    EXPECT_THAT(colorAt({25, 25}), LooksLike(kWhite));
}

using LabelColorSwitch = GameTest;

TEST_F(LabelColorSwitch, DimsAButtonsTitleWithItsOutline)
{
    startEmpty();
    auto* button = make<Button>();
    button->setSize({600, 400});
    button->setPosition(view().visibleRect().center());
    button->setTitle("Go");
    button->title()->setFontSize(300);
    button->title()->setTextColor({255, 0, 0});
    front()->addChild(button);
    // Glyph edges are blended, so the strongest value of a channel is taken as the text's full
    // colour. Each call takes a new screenshot.
    const auto brightest = [](std::uint8_t Color::*channel) {
        return std::ranges::max(screenshot().pixels, {}, channel).*channel;
    };

    Tools::switchColorBrightness(button, true, 0.5f);
    EXPECT_NEAR(brightest(&Color::r), 128, 2);

    // The outline is added after the switch, so the dimming has to survive the label's change of
    // effect. Its green of 200 must come out as 100.
    button->title()->setOutline({0, 200, 0}, 12);
    EXPECT_NEAR(brightest(&Color::r), 128, 2);
    EXPECT_NEAR(brightest(&Color::g), 100, 2);

    Tools::switchColorBrightness(button, false, 0.5f);
    EXPECT_NEAR(brightest(&Color::r), 255, 2);
}

TEST_F(LabelColorSwitch, HasAWorkingProgramForEveryModeOfLabel)
{
    LabelCostomProgramState provider({.brightness = 0.5f});
    for (const LabelEffect effect : {LabelEffect::Normal, LabelEffect::Outline, LabelEffect::Glow}) {
        for (const bool distanceField : {false, true})
            EXPECT_TRUE(provider.getCostomProgramState(effect, distanceField, false, false)->program()->link());
    }
}

} // namespace
