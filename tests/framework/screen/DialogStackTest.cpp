/*
 * Follows dialogs through opening, replacing and closing, and checks who gets input, what is
 * shaded and where the background stands. The manager keeps the open dialogs in a stack, and the
 * animations go on after a call has returned, so most tests wait and then look. Several wait for
 * less than the whole animation to catch the state in between. The background is shared by the
 * dialogs above it and must come home once, after the last of them.
 */
#include "engine/base/Notifications.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Snapshot.h"
#include "framework/ScreenTest.h"

using namespace engine;
using namespace tarv;

namespace {

class DialogStack : public ScreenTest
{
protected:
    void SetUp() override
    {
        // This has to come first: it launches the game and creates `layer`, to which the
        // background is added.
        ScreenTest::SetUp();
        background->setSize({400, 200});
        background->setPosition(kHome);
        layer->addChild(background);
    }

    void logPosts(const char* message, const std::string& event)
    {
        // The message carries the dialog as a bare pointer, so the cast holds only for messages
        // that are posted with a UIDialog.
        notifications().observe(layer.get(), message, [this, event](void* dialog) {
            events += static_cast<UIDialog*>(dialog)->name() + event;
        });
    }

    // Finds the shades among the direct children of the scene. Colour layers inside a dialog are
    // not counted.
    static std::vector<ColorLayer*> shades()
    {
        std::vector<ColorLayer*> found;
        for (Node* child : scene().children()) {
            if (auto* shade = dynamic_cast<ColorLayer*>(child))
                found.push_back(shade);
        }
        return found;
    }

    void expectBackgroundAt(float scale, Vec2 position) const
    {
        EXPECT_FLOAT_EQ(background->scale(), scale);
        EXPECT_NEAR(background->position().distanceTo(position), 0, 0.01);
    }

    static constexpr Vec2 kHome{300, 300};
    // At scale 2 the 400x200 background measures 800x400. Moving its corner from (300, 300) to
    // (100, 200) keeps its centre at (500, 400).
    static constexpr Vec2 kZoomed{100, 200};

    Ref<Node> background = make<Node>();
};

TEST_F(DialogStack, ADialogTakesInputOnlyBetweenItsOpeningAndItsClosing)
{
    const auto dialog = makeDialog("dialog");
    addButton(layer, "behind");
    addButton(dialog, "inside");
    screens().showDialogWithAnimate(dialog);
    // The dialog is still opening. The tap and the key reach neither it nor the button behind it,
    // so the log stays empty.
    wait(0.55f);
    tap(kMiddle);
    back();
    EXPECT_EQ(takeEvents(), "");

    wait(0.15f);
    EXPECT_EQ(dialog->scale(), 1);
    EXPECT_EQ(dialog->opacity(), 255);
    tap(kMiddle);
    back();
    EXPECT_EQ(takeEvents(), "inside dialog:down dialog:up ");

    // From this call on the dialog takes no input, but it still covers the layer until it has
    // gone, a quarter of a second later at most.
    screens().closeDialog(dialog);
    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "");

    wait(0.25f);
    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "behind ");
}

TEST_F(DialogStack, EachModalDialogShadesAllThatIsBelowIt)
{
    const auto first = makeDialog("first");
    const auto second = makeDialog("second");
    // White makes the shade measurable. The first dialog's own shade lies behind it and leaves it
    // at 255, while the second's lies over it and darkens it to about 55.
    first->addChild(make<ColorLayer>(kWhite));
    screens().showDialog(first);
    EXPECT_EQ(screenshot().at(5, 5), kWhite);

    screens().showDialog(second);
    EXPECT_NEAR(screenshot().at(5, 5).r, 55, 2);
    EXPECT_EQ(first->z(), 1001);
    EXPECT_EQ(second->z(), 1002);

    // Null stands for the topmost dialog, here the second.
    screens().closeDialog(nullptr);
    EXPECT_EQ(screenshot().at(5, 5), kWhite);
    EXPECT_TRUE(screens().getIsShowDialog("first"));
    EXPECT_FALSE(screens().getIsShowDialog("second"));
}

TEST_F(DialogStack, AClosingDialogLeavesTheStackAtOnceAndIsAnnouncedWhenItHasGone)
{
    logPosts(UIManager::g_sMessageDialogOpen, ":open ");
    logPosts(UIManager::g_sMessageDialogClose, ":closed ");
    const auto dialog = makeDialog("dialog");
    screens().showDialog(dialog);

    // The two times add up to 0.5 seconds. The dialog is off the stack at once, but the message
    // comes only after that time: not yet at 0.45, but by 0.55.
    screens().closeDialog(dialog, true, 0.2f, 0.3f);
    // This dialog was not shown, so closing it posts nothing and leaves the stack as it is.
    screens().closeDialog(makeDialog("stranger"), false);
    wait(0.45f);
    EXPECT_FALSE(screens().getIsShowDialog());
    EXPECT_EQ(takeEvents(), "dialog:open ");

    wait(0.1f);
    EXPECT_EQ(takeEvents(), "dialog:closed ");
    // The one reference left is the test's own, so neither the manager nor the finished animation
    // still holds the dialog.
    EXPECT_EQ(dialog->referenceCount(), 1);
}

TEST_F(DialogStack, TheBackgroundZoomsOnceAndComesBackWithTheLastDialog)
{
    const auto first = makeDialog("first");
    const auto second = makeDialog("second");
    screens().showDialogWithAnimate(first, background);
    wait(1);
    // The background is already zoomed, so it must stay at 2 and not go to 4. Closing the first
    // dialog does not bring it back either, as the second still needs it.
    screens().showDialogWithAnimate(second, background);
    wait(1);
    screens().closeDialog(first);
    wait(1);
    expectBackgroundAt(2, kZoomed);

    screens().closeAllDialog();
    wait(0.25f);
    expectBackgroundAt(1, kHome);
}

TEST_F(DialogStack, ADialogOpenedWhileTheBackgroundIsOnItsWayBackStillLeadsItHome)
{
    const auto first = makeDialog("first");
    screens().showDialogWithAnimate(first, background);
    wait(1);
    screens().closeDialog(first);
    // The background is now between its two places. If the second dialog took this position for
    // its home, the background would end up in the wrong spot after the last closing.
    wait(0.15f);

    const auto second = makeDialog("second");
    screens().showDialogWithAnimate(second, background);
    wait(1);
    expectBackgroundAt(2, kZoomed);
    screens().closeDialog(second);
    wait(1);
    expectBackgroundAt(1, kHome);
}

TEST_F(DialogStack, AReplacementInheritsTheBackgroundAndKeepsItsColourOnlyWithoutAnimation)
{
    constexpr Color red{255, 0, 0, 100};
    const auto first = makeDialog("first");
    const auto second = makeDialog("second");
    screens().showDialogWithAnimate(first, background);
    wait(1);

    // No background is passed, yet the new dialog takes over the zoomed one. With animation the
    // shade keeps its usual colour and red is ignored; without it, in the second call, red is used
    // at once.
    screens().replaceDialog(first, second, true, nullptr, true, 0.2f, 0, red);
    wait(1);
    expectBackgroundAt(2, kZoomed);
    ASSERT_EQ(shades().size(), 1u);
    EXPECT_EQ(shades()[0]->displayedColor(), UIManager::kShade);

    screens().replaceDialog(second, makeDialog("third"), false, nullptr, true, 0.2f, 0, red);
    ASSERT_EQ(shades().size(), 1u);
    EXPECT_EQ(shades()[0]->displayedColor(), red);
}

TEST_F(DialogStack, ADialogThatCouldNotBeBuiltChangesNothing)
{
    const auto shown = makeDialog("shown");
    screens().showDialog(shown);

    screens().showDialog(nullptr);
    screens().showDialogWithAnimate(nullptr, background);
    // Replacing by null must not close the dialog that is shown, or the player would be left
    // without either.
    screens().replaceDialog(shown, nullptr);
    // The cast picks the overload that takes a dialog, as a bare nullptr would not say which is
    // meant.
    screens().pauseScene(static_cast<UIDialog*>(nullptr));
    wait(1);

    EXPECT_EQ(front(), shown);
    EXPECT_EQ(shades().size(), 1u);
    expectBackgroundAt(1, kHome);
}

TEST_F(DialogStack, AutoCloseActsOnATapThatNothingTookAndOnlyOnce)
{
    const auto dialog = makeDialog("dialog");
    addButton(dialog, "button");
    dialog->setIsAutoCloseSelf(true);
    open(dialog);
    // The button takes this tap, and the drag after it is not a tap, so neither closes the dialog.
    tap(kMiddle);
    drag(kMiddle, kCorner);
    EXPECT_TRUE(screens().getIsShowDialog());
    tap(kCorner);
    EXPECT_FALSE(screens().getIsShowDialog());

    const auto stubborn = makeDialog("stubborn");
    // A callback takes the place of the closing. The dialog therefore stays open, and the second
    // tap in the corner does not ask again.
    stubborn->setIsAutoCloseSelf(true, [this](UIDialog* asked) { events += asked->name(); });
    open(stubborn);
    tap(kCorner);
    tap(kCorner);
    EXPECT_EQ(takeEvents(), "button stubborn");
    EXPECT_TRUE(screens().getIsShowDialog());
}

} // namespace
