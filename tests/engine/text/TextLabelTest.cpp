/*
 * Checks text by drawing labels into a small scene and reading the pixels back, or by asking the
 * layout for its numbers without drawing. The fixture adds a label, a test changes its style, and
 * each look at the picture takes a fresh screenshot, so a change must take effect without further
 * calls. Colours tell the parts apart: letters are white unless a test colours them, and outline,
 * glow and shadow get a colour of their own. UTF-8 decoding is tested at the end without a scene.
 */
#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/ProgramCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/TextScene.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace testing;

namespace {

/// Draws letters green and what lies behind them blue, provided that the label says they are red.
class SwappingProvider : public LabelProgramProvider
{
public:
    // Only a reference is kept, so the variable must outlive any request the label makes of this
    // provider.
    explicit SwappingProvider(LabelEffect& askedFor) : m_askedFor(askedFor) {}

    ProgramState* getCostomProgramState(LabelEffect effect, bool, bool, bool) override
    {
        m_askedFor = effect;
        // Swapping channels proves that this shader ran with the label's own uniforms: red (1, 0,
        // 0) becomes (0, 1, 0) through grb and (0, 0, 1) through bgr. The letter takes its
        // coverage from the alpha channel, the effect from the red one.
        return programs().add("swap", kSpriteVertexSource, R"(
            varying vec2 v_texCoord;
            uniform vec4 u_textColor;
            uniform vec4 u_effectColor;
            uniform int u_effectType;
            void main() {
                vec4 glyph = texture2D(u_texture, v_texCoord);
                gl_FragColor = u_effectType == 0 ? vec4(u_textColor.grb, glyph.a) : vec4(u_effectColor.bgr, glyph.r);
            })");
    }

private:
    LabelEffect& m_askedFor;
};

// Labels sit at (100, 50) by default, which is why so many checks read that point or measure along
// y = 50.
class TextLabelTest : public TextScene
{
protected:
    TextLabel* addLabel(std::string_view text, float fontSize = 60)
    {
        return addAt({100, 50}, make<TextLabel>(text, TextStyle{.fontSize = fontSize}));
    }

    /// The box around the pixels of a colour, in frame pixels with y up.
    static Rect inkOf(Color color)
    {
        const Image frame = screenshot();
        // Sets keep the hit columns and rows sorted and free of duplicates, so their first and
        // last entries are the edges of the box.
        std::set<int> columns;
        std::set<int> rows;
        for (int i = 0; i < frame.width * frame.height; ++i) {
            if (Value(frame.pixels[i], LooksLike(color))) {
                columns.insert(i % frame.width);
                // Screenshot rows run from the top, so they are flipped here: in a frame 100 high,
                // row 0 becomes y = 99.
                rows.insert(frame.height - 1 - i / frame.width);
            }
        }
        if (columns.empty())
            return {};
        // Both edges are inclusive, hence the 1: columns 10 to 12 give a width of 3. A colour that
        // is nowhere in the frame gives an empty box above instead of reading from empty sets.
        return Rect(*columns.begin(), *rows.begin(), *columns.rbegin() + 1 - *columns.begin(),
                    *rows.rbegin() + 1 - *rows.begin());
    }

    /// How many glyphs each line has, from the top.
    static std::vector<int> lineLengths(const TextLayout& layout)
    {
        // Glyphs belong to one line when their baselines are exactly equal. The descending order
        // puts the highest baseline, the top line, first.
        std::map<float, int, std::greater<>> lines;
        for (const PlacedGlyph& glyph : layout.glyphs)
            ++lines[glyph.origin.y];
        std::vector<int> lengths;
        lengths.reserve(lines.size());
        for (const auto& [baseline, length] : lines)
            lengths.push_back(length);
        return lengths;
    }
};

} // namespace

// No frame is drawn between the calls, so the size has to be current when a setter returns. At 80
// the text is twice as large as at 40, and the second line doubles the height once more, which
// gives 4 times the first height.
TEST_F(TextLabelTest, ItsSizeFollowsTextAndFontSizeAtOnce)
{
    auto* label = make<TextLabel>("", TextStyle{.font = "Sans", .fontSize = 40});
    EXPECT_EQ(label->size(), Size());
    label->setText("HH");
    const Size small = label->size();
    EXPECT_FLOAT_EQ(small.height, 48);
    label->setFontSize(80);
    EXPECT_EQ(label->size(), small * 2);
    label->setText("HH\nH");
    EXPECT_EQ(label->size(), Size(small.width * 2, small.height * 4));
    EXPECT_THAT(takeMissingReports(), IsEmpty());
}

TEST_F(TextLabelTest, WrapsBetweenWordsAndShrinksWhatStillDoesNotFit)
{
    // One unit of slack keeps rounding from breaking a line that should just hold two words. It is
    // measured in the default style, which the cases share.
    const float twoWords = layOutText("HH HH", {}).size.width + 1;
    // A zero height sets no limit, so text only wraps. CR LF counts as one break, and spaces yield
    // no glyphs, so "HH HH" is a line of 4. Six words in a height of 80 come out smaller on two
    // lines, a single long word cannot wrap and shrinks, and maxWidth shrinks the line without
    // wrapping it.
    const struct
    {
        const char* text;
        TextStyle style;
        std::vector<int> lines;
        bool shrinks;
    } cases[] = {
        {"HH HH HH", {.box = {twoWords, 0}}, {4, 2}, false},
        {"HH\r\nHH   HH", {.box = {twoWords, 0}}, {2, 2, 2}, false},
        {"HH HH", {.box = {twoWords, 40}}, {4}, false},
        {"HH HH HH HH HH HH", {.box = {twoWords, 80}}, {6, 6}, true},
        {"HHHHHHHHHH", {.box = {twoWords, 0}}, {10}, true},
        {"HH HH HH", {.maxWidth = twoWords}, {6}, true},
    };
    for (const auto& [text, style, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextLayout layout = layOutText(text, style);
        EXPECT_EQ(lineLengths(layout), lines);
        EXPECT_EQ(layout.fontSize < style.fontSize, shrinks);
        EXPECT_LE(layout.size.width, twoWords);
        // An advance is given per unit of font size, so it is multiplied by the size the layout
        // settled on. This tests the right edge of each glyph, not just the width the layout
        // reports.
        for (const PlacedGlyph& placed : layout.glyphs)
            EXPECT_LE(placed.origin.x + placed.glyph.advance * layout.fontSize, twoWords);
    }
}

// The box reaches from 10 to 190 across and from 5 to 95 up. The two corner positions mirror each
// other around its centre: 20 and 180 lie 80 to either side of 100, 77 and 23 lie 27 above and
// below 50.
TEST_F(TextLabelTest, AlignsInItsBox)
{
    TextLabel* label = addLabel("H", 30);
    label->setBox({180, 90});
    EXPECT_LT(inkOf(kWhite).center().distanceTo({100, 50}), 1.5);
    label->setAlignment(AlignX::Left, AlignY::Top);
    EXPECT_LT(inkOf(kWhite).center().distanceTo({20, 77}), 3);
    label->setAlignment(AlignX::Right, AlignY::Bottom);
    EXPECT_LT(inkOf(kWhite).center().distanceTo({180, 23}), 3);
}

TEST_F(TextLabelTest, TheOutlineIsRoundAndTheShadowIsItsCopy)
{
    TextLabel* label = addLabel("H");
    const Rect letter = inkOf(kWhite);
    label->setOutline(kRed, 10);
    // The width is left out here, yet the sums below still expect 10 on either side, 20 in all:
    // changing the colour keeps the width.
    label->setOutline(kRed);
    label->setShadow(kBlue, {70, -6});

    EXPECT_EQ(inkOf(kWhite), letter);
    const Rect outline = inkOf(kRed);
    EXPECT_NEAR(outline.size.width, letter.size.width + 20, 2);
    EXPECT_NEAR(outline.size.height, letter.size.height + 20, 2);
    // A square outline would fill the corner of its own box; a round one leaves it black.
    EXPECT_THAT(colorAt(outline.origin + Vec2(1, 1)), LooksLike(kBlack));
    // The shadow copies letter and outline together, and the offset of 70 carries it far enough
    // that its whole box can be seen.
    EXPECT_EQ(inkOf(kBlue), Rect(outline.origin + Vec2(70, -6), outline.size));
}

TEST_F(TextLabelTest, GlowAndBlurredShadowFadeOutwards)
{
    TextLabel* label = addLabel("H");
    // The letter's left edge is measured before any effect is set, so the distances below count
    // from the letter itself.
    const Vec2 edge{inkOf(kWhite).left(), 50};
    label->setGlow(kGreen);
    EXPECT_THAT(colorAt(edge - Vec2(3, 0)).g, AllOf(Gt(20), Lt(200)));
    // A whole style is set, so the font size has to be repeated. With no offset the shadow lies
    // right behind the letter, and its blue must be weaker 6 pixels out than 3 pixels out.
    label->setStyle({.fontSize = 60, .shadow = TextShadow{kBlue, {}, 12}});
    EXPECT_THAT(colorAt(edge - Vec2(6, 0)).b, AllOf(Gt(10), Lt(colorAt(edge - Vec2(3, 0)).b)));
}

// Each channel is a product over black: red 255 at half opacity gives 128, green 128 at half gives
// 64, and blue is cancelled by the node colour's 0.
TEST_F(TextLabelTest, TextColourNodeColourAndOpacityMultiply)
{
    TextLabel* label = addLabel("I");
    label->setTextColor({255, 128, 255});
    label->setColor({255, 255, 0});
    label->setOpacity(128);
    EXPECT_THAT(colorAt({100, 50}), LooksLike(Color{128, 64, 0}));
}

// Size 15 scaled by 6 is drawn 90 high. The row crosses two edges of the letter, and each may blur
// over two pixels at most. The white pixel at 100 makes sure that the row meets the letter at all.
TEST_F(TextLabelTest, StaysSharpWhenScaledUp)
{
    addLabel("I", 15)->setScale(6);
    const Image frame = screenshot();
    const auto row = frame.pixels.begin() + std::ptrdiff_t{50} * frame.width;
    const auto isSoft = [](Color pixel) { return pixel.r > 10 && pixel.r < 245; };
    EXPECT_LE(std::count_if(row, row + frame.width, isSoft), 4);
    EXPECT_THAT(row[100], LooksLike(kWhite));
}

TEST_F(TextLabelTest, LabelsOfAnyStyleShareOneDrawCall)
{
    for (const float size : {20, 35, 60}) {
        TextLabel* label = addLabel("Collect 250", size);
        label->setOutline(kRed, size / 10);
        label->setShadow(kBlue, {2, -2}, 4);
    }
    // The counter keeps running, so only the difference belongs to this screenshot.
    const int before = Painter::drawCalls();
    screenshot();
    EXPECT_EQ(Painter::drawCalls() - before, 1);
}

// The filler asks for 52 large letters in four outline widths and is drawn each time, so that its
// glyphs really are needed. The first label must then look as before, pixel for pixel, and a new
// label with the same text must get the same outline.
TEST_F(TextLabelTest, KeepsItsGlyphsWhenTheAtlasOverflows)
{
    addLabel("Keep")->setOutline(kRed, 3);
    const Image before = screenshot();
    TextLabel* filler = addLabel("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 256);
    for (const float width : {1, 2, 3, 4}) {
        filler->setOutline(kBlue, width);
        screenshot();
    }
    filler->removeFromParent();
    stage().step(0);
    EXPECT_EQ(screenshot().pixels, before.pixels);
    const Rect outline = inkOf(kRed);
    scene->removeAllChildren();
    addLabel("Keep")->setOutline(kRed, 3);
    EXPECT_EQ(inkOf(kRed), outline);
}

TEST_F(TextLabelTest, AProviderSuppliesTheProgramUntilItIsTakenAway)
{
    TextLabel* label = addLabel("H");
    label->setTextColor(kRed);
    // Starts with a value that neither check expects, so a provider that is never asked cannot
    // pass.
    LabelEffect askedFor = LabelEffect::Glow;
    label->setProgramProvider(std::make_unique<SwappingProvider>(askedFor));
    EXPECT_THAT(colorAt({100, 50}), LooksLike(kGreen));
    EXPECT_EQ(askedFor, LabelEffect::Normal);

    label->setOutline(kRed, 8);
    // Four pixels out is the middle of an outline 8 wide. The label has to ask the provider again
    // when its effect changes.
    EXPECT_THAT(colorAt({inkOf(kGreen).left() - 4, 50}), LooksLike(kBlue));
    EXPECT_EQ(askedFor, LabelEffect::Outline);

    label->setProgramProvider(nullptr);
    EXPECT_THAT(colorAt({100, 50}), LooksLike(kRed));
}

// A file that exists but is no font and a file that is absent both give the size of the default
// font, but just the absent one is reported as missing.
TEST_F(TextLabelTest, TheDefaultFontStandsInForOneThatCannotBeRead)
{
    files.write("broken.ttf", "not a font");
    const Size expected = make<TextLabel>("Hello", TextStyle{.fontSize = 40})->size();
    EXPECT_EQ(make<TextLabel>("Hello", TextStyle{.font = "broken.ttf", .fontSize = 40})->size(), expected);
    EXPECT_EQ(make<TextLabel>("Hello", TextStyle{.font = "absent.ttf", .fontSize = 40})->size(), expected);
    EXPECT_THAT(takeMissingReports(), ElementsAre(HasSubstr("absent.ttf")));
}

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsBroken)
{
    // The four characters take one, two, three and four bytes.
    EXPECT_EQ(decodeUtf8("aä€𝄞"), U"aä€𝄞");
    // A stray continuation byte, the cut-off pair E2 82, the invalid FF and a lead byte at the end
    // of the text each become one replacement character. The z after a broken sequence survives.
    EXPECT_EQ(decodeUtf8("\x80z\xe2\x82z\xff\xc3"), U"\ufffdz\ufffdz\ufffd\ufffd");
}
