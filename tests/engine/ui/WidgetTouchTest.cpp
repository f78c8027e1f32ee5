/*
 * Feeds strokes straight to widgets, without the stage's own dispatch, and compares the events
 * they raise as a short string. A button in a panel records its touch phases and clicks there; for
 * scrolling, the same panel moves into a list. Each helper that reads the string also empties it,
 * so strokes can follow one another in a test. The stage is stepped only to let time pass for
 * zooming and coasting.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "support/TextScene.h"

using namespace engine;

namespace {

class WidgetTouchTest : public TextScene
{
protected:
    WidgetTouchTest()
    {
        addOver({20, 20, 40, 40}, button.get(), panel);
        scene->addChild(panel);
        // The phase picks its letter by number: B for began, M moved, E ended, C cancelled. A
        // click adds "!" after them.
        button->setOnTouch([this](Widget*, TouchPhase phase) { events += "BMEC"[static_cast<int>(phase)]; });
        button->setOnClick(note("!"));
    }

    /// Puts the finger down on the first point, moves it through the others a frame apart, and lifts it. The widgets
    /// are offered the touch front to back, as a screen does.
    static void stroke(std::vector<Widget*> widgets, const std::vector<Vec2>& points)
    {
        // A widget that refuses the first point hears nothing more of the stroke, even if the
        // finger moves onto it later.
        std::erase_if(widgets, [&](Widget* widget) { return !widget->touchBegan({.location = points.front()}); });
        for (auto point = points.begin() + 1; point != points.end(); ++point) {
            for (Widget* widget : widgets)
                widget->touchMoved({.location = *point});
            // Scrolling speed needs time between the moves, so each one takes a frame.
            stage().step(1.0f / 60);
        }
        for (Widget* widget : widgets)
            widget->touchEnded({.location = points.back()});
    }

    std::string eventsOf(const std::vector<Vec2>& points)
    {
        stroke({button}, points);
        return std::exchange(events, {});
    }

    /// A list of 200 x 100 whose one item, 2000 wide, holds the button.
    ListView* putButtonInList()
    {
        auto* list = make<ListView>(ListView::Direction::Horizontal);
        list->setSize({200, 100});
        panel->setSize({2000, 100});
        // The panel leaves the scene for the list here. Its 2000 in a view of 200 leave 1800 to
        // scroll, and the button fills the view at the start.
        list->addChild(panel);
        scene->addChild(list);
        button->setSize({200, 100});
        button->setPosition(100, 50);
        return list;
    }

    Ref<Panel> panel = make<Panel>();
    Ref<Button> button = make<Button>();
};

} // namespace

// The button reaches from 20 to 60 both ways. Where the finger is lifted decides: leaving the
// button and coming back still clicks, lifting outside cancels, and a stroke that starts at 90
// never reaches the button. After a cancel, a late end is ignored.
TEST_F(WidgetTouchTest, OnlyAReleaseInsideClicks)
{
    EXPECT_EQ(eventsOf({{30, 30}}), "BE!");
    EXPECT_EQ(eventsOf({{90, 30}, {30, 30}}), "");
    EXPECT_EQ(eventsOf({{30, 30}, {90, 30}}), "BMC");
    EXPECT_EQ(eventsOf({{30, 30}, {90, 30}, {50, 50}}), "BMME!");

    button->touchBegan({.location = {30, 30}});
    button->touchCancelled({.location = {30, 30}});
    button->touchEnded({.location = {30, 30}});
    EXPECT_EQ(events, "BC");
}

// The panel has no size of its own, so clipping it cuts the whole button off, and a scale of 0
// leaves no area to hit. Each switch is turned back and a click tried, so that none can hide
// behind the one before.
TEST_F(WidgetTouchTest, EachSwitchAloneKeepsTouchesAway)
{
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setEnabled(on); },     [&](bool on) { button->setTouchEnabled(on); },
        [&](bool on) { button->setVisible(on); },     [&](bool on) { panel->setEnabled(on); },
        [&](bool on) { panel->setVisible(on); },      [&](bool on) { panel->setClips(!on); },
        [&](bool on) { panel->setScale(on ? 1 : 0); }};
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_EQ(eventsOf({{30, 30}}), "");
        turn(true);
        EXPECT_EQ(eventsOf({{30, 30}}), "BE!");
    }
}

TEST_F(WidgetTouchTest, AButtonDisabledWhileHeldDoesNotClick)
{
    button->touchBegan({.location = {30, 30}});
    button->setEnabled(false);
    button->touchEnded({.location = {30, 30}});
    EXPECT_EQ(events, "BC");
}

// The fixture gives up its reference, so the panel is what keeps the button alive. The click then
// clears its own function, removes the button and drains the pool while still running.
TEST_F(WidgetTouchTest, AClickMayReplaceItselfAndRemoveItsButton)
{
    Button* plain = std::exchange(button, nullptr);
    // A hundred characters are too long for a string's internal buffer and live on the heap, so
    // reading them at the end needs the function's captures to be still alive.
    plain->setOnClick([this, word = std::string(100, 'x')](Widget* sender) {
        sender->clearOnClick();
        sender->removeFromParent();
        drainAutoreleasePool();
        events = word.substr(0, 1);
    });
    stroke({plain}, {{30, 30}});
    EXPECT_EQ(events, "x");
    EXPECT_EQ(panel->childCount(), 0u);
}

TEST_F(WidgetTouchTest, AButtonShowsItsStateAndZoomsOnlyItsParts)
{
    for (const auto& [name, color] : {std::pair{"n.png", kRed}, {"p.png", kGreen}, {"d.png", kBlue}})
        writeStripes(name, {color});
    button->setPicture(Picture::file("n.png"));
    button->setPressedPicture(Picture::file("p.png"));
    button->setDisabledPicture(Picture::file("d.png"));
    button->setZoomsOnPress(true);
    // A scale other than 1 shows whether the zoom multiplies the title's own scale and gives it
    // back afterwards.
    button->title()->setScale(2);
    const Node* badge = addBox({0, 0, 4, 4}, kWhite, button);
    EXPECT_THAT(colorAt({40, 40}), LooksLike(kRed));

    button->touchBegan({.location = {30, 30}});
    startAndPass(1);
    // At rest the button ends at x = 60, so this point shows the picture only while it is zoomed.
    // The badge, an ordinary child, must not grow.
    EXPECT_THAT(colorAt({60.5f, 40}), LooksLike(kGreen));
    EXPECT_EQ(badge->worldBoundingBox(), Rect(20, 20, 4, 4));

    button->touchEnded({.location = {30, 30}});
    button->setEnabled(false);
    startAndPass(1);
    EXPECT_THAT(colorAt({40, 40}), LooksLike(kBlue));
    EXPECT_THAT(colorAt({60.5f, 40}), LooksLike(kBlack));
    EXPECT_EQ(button->title()->scale(), 2);
}

// The button passes a drag on to the list around it. When the list is offered the same stroke as
// well, it must not scroll twice: 150 to 90 moves the panel by -60, not -120. A move of 5 still
// counts as a click and scrolls nothing. No frame passes after the release, so coasting cannot add
// to the distance.
TEST_F(WidgetTouchTest, ADragFromAButtonScrollsTheListOnceAndDoesNotClick)
{
    ListView* list = putButtonInList();
    for (const std::vector<Widget*>& takers : {std::vector<Widget*>{button}, {button, list}}) {
        list->jumpToPercent(0);
        stroke(takers, {{150, 50}, {145, 50}});
        EXPECT_EQ(std::exchange(events, {}), "BME!");
        EXPECT_EQ(list->scrollOffset(), 0);

        stroke(takers, {{150, 50}, {110, 50}, {90, 50}});
        EXPECT_EQ(std::exchange(events, {}), "BMMC");
        EXPECT_EQ(panel->x(), -60);
    }
}

// The drag itself covers 90; coasting must carry the list beyond 300 but not to its end at 1800,
// and a further 5 seconds must change nothing.
TEST_F(WidgetTouchTest, AFlungListCoastsToRestAndAHeldOneDoesNot)
{
    ListView* list = putButtonInList();
    stroke({list}, {{190, 50}, {160, 50}, {130, 50}, {100, 50}});
    stage().step(5);
    const float rest = list->scrollOffset();
    EXPECT_THAT(rest, testing::AllOf(testing::Gt(300), testing::Lt(1800)));
    stage().step(5);
    EXPECT_EQ(list->scrollOffset(), rest);

    // One move of 50, then the finger rests for 38 frames, over half a second. The speed has died
    // down by the release, so only the 50 are added.
    std::vector<Vec2> dragAndHold(40, {100, 50});
    dragAndHold.front() = {150, 50};
    stroke({list}, dragAndHold);
    stage().step(5);
    EXPECT_NEAR(list->scrollOffset(), rest + 50, 1);

    // Thrown back hard, the list stops at its start instead of running past it.
    stroke({list}, {{10, 50}, {100, 50}, {190, 50}});
    stage().step(5);
    EXPECT_EQ(list->scrollOffset(), 0);
}

// Three boxes of 40 and two gaps of 10 make 140, which leaves 80 to scroll in a view of 60. The
// first box lies at the top, from 20 to 60 in the list.
TEST_F(WidgetTouchTest, AVerticalListStartsAtTheTopAndCanJumpAtOnce)
{
    auto* list = addAt({0, 20}, make<ListView>());
    list->setSize({50, 60});
    list->setGap(10);
    for (const Color color : {kRed, kGreen, kBlue})
        addBox({0, 0, 50, 40}, color, list);
    EXPECT_EQ(list->children().front()->boundingBox(), Rect(0, 20, 50, 40));

    // Limited to 100 percent, an offset of 80. Blue then fills 20 to 60 in the scene, green shows
    // from 70 and is clipped at 80.
    list->jumpToPercent(250);
    EXPECT_EQ(list->scrollOffset(), 80);
    EXPECT_THAT(colorAt({25, 22}), LooksLike(kBlue));
    EXPECT_THAT(colorAt({25, 78}), LooksLike(kGreen));
    EXPECT_THAT(colorAt({25, 82}), LooksLike(kBlack));

    stroke({list}, {{25, 70}, {25, 30}});
    EXPECT_EQ(list->scrollOffset(), 40);
    // Without the last box and its gap the content is 90 high, so the offset of 40 falls back to
    // the new limit of 30.
    list->children().back()->removeFromParent();
    EXPECT_EQ(list->scrollOffset(), 30);
}
