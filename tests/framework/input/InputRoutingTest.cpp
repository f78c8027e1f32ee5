/*
 * Sends touches and keys through the stage and reads from the `events` log which widgets and
 * screens heard them, and in which order. takeEvents() empties the log, so each check covers what
 * came since the one before. The key tests at the end need no screen: they check the key codes and
 * the links between key items directly.
 */
#include "engine/scene/Stage.h"
#include "framework/ScreenTest.h"
#include "framework/input/KeyControlItem.h"

using namespace engine;
using namespace tarv;

namespace {

using InputRouting = ScreenTest;

TEST_F(InputRouting, ATouchGoesDownFromTheTopmostWidgetUntilOneSwallowsIt)
{
    addButton(layer, "bottom");
    auto* group = make<Node>();
    // The group's z of 1 lifts "top" above "middle", although "middle" is added later. Between
    // "middle" and "bottom", which share a z, the later one wins.
    layer->addChild(group, 1);
    Widget* top = addButton(group, "top");
    addButton(layer, "middle");

    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "top ");

    // The touch now goes on to "middle", which swallows it, so "bottom" still hears nothing.
    top->setSwallowsTouches(false);
    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "top middle ");

    group->setVisible(false);
    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "middle ");
}

TEST_F(InputRouting, AScreenWithItsOwnTouchStandsBetweenItsWidgets)
{
    // A z below 0 puts the button behind the layer itself, so the layer's own touch comes first
    // and takes the tap.
    addButton(layer, "under", -1);
    layer->setTouchEnabled(true);
    tap(kMiddle);
    EXPECT_EQ(takeEvents(), "layer:touched ");

    UILayer* inner = makeLayer("inner");
    // The nested layer has touch enabled as well but logs nothing: a tap in the corner goes to the
    // front screen, not to the layer inside it.
    inner->setTouchEnabled(true);
    addButton(inner, "over");
    layer->addChild(inner);
    tap(kMiddle);
    tap(kCorner);
    EXPECT_EQ(takeEvents(), "over layer:touched ");
}

TEST_F(InputRouting, AWidgetThatLeavesBetweenPressAndReleaseIsSkipped)
{
    Widget* button = addButton(layer, "button");
    touch(TouchPhase::Began, kMiddle);
    button->removeFromParent();
    // Frames pass here, so the removed button can be released before the touch goes on. The
    // routing must not hold on to it from the press.
    wait(0.1f);
    touch(TouchPhase::Moved, kMiddle);
    touch(TouchPhase::Ended, kMiddle);

    EXPECT_EQ(takeEvents(), "");
}

TEST_F(InputRouting, WhatBeganBeforeADialogOpenedEndsNowhere)
{
    const auto dialog = makeDialog("dialog");
    addButton(layer, "behind");
    addButton(dialog, "inside");
    // Touch and key are both pressed while the layer is in front and released over the dialog. The
    // layer hears no release, and the dialog, which saw no press, must not take the release for a
    // click.
    touch(TouchPhase::Began, kMiddle);
    stage().key(KeyPhase::Pressed, Key::Back);

    screens().showDialog(dialog);
    step();
    touch(TouchPhase::Ended, kMiddle);
    stage().key(KeyPhase::Released, Key::Back);
    EXPECT_EQ(takeEvents(), "layer:down ");

    tap(kMiddle);
    back();
    EXPECT_EQ(takeEvents(), "inside dialog:down dialog:up ");
}

TEST_F(InputRouting, AScreenRemovedSinceTheLastDrawGetsNothing)
{
    const auto dialog = makeDialog("dialog");
    dialog->setTouchEnabled(true);
    open(dialog);

    screens().closeAllDialog();
    // These go straight to the stage without a step after the closing, so the last drawn frame
    // still shows the dialog. Neither it nor the layer behind may react.
    stage().key(KeyPhase::Pressed, Key::Back);
    stage().touch(TouchPhase::Began, kMiddle);
    stage().touch(TouchPhase::Ended, kMiddle);

    EXPECT_EQ(takeEvents(), "");
}

TEST_F(InputRouting, TheTouchIntervalCountsFromTheLastTouchLetThrough)
{
    addButton(layer, "button");
    scene().setTouchDeltTime(0.3f);
    // The second tap comes 0.15 seconds after the first and is refused. The third comes 0.3 after
    // the first, and passes because the refused tap did not restart the interval.
    for (const char* expected : {"button ", "", "button "}) {
        tap(kMiddle);
        EXPECT_EQ(takeEvents(), expected);
        wait(0.15f);
    }
}

TEST_F(InputRouting, TheFirstTwoFunctionKeysNeverReachAScreen)
{
    for (const Key pressed : {Key::F1, Key::F2, Key::F3})
        key(pressed);

    EXPECT_EQ(takeEvents(), "layer:down layer:up ");
}

TEST(KeyCodes, KeysAreKnownByTheirRole)
{
    // Several keys share a role, such as 9 and M, while Enter and Return have different ones. F1
    // to F12 run from 8 to 19.
    const std::pair<Key, int> cases[] = {{Key::Up, 0},    {Key::Right, 3},       {Key::Digit9, 4}, {Key::M, 4},
                                         {Key::A, 5},     {Key::Escape, 6},      {Key::B, 6},      {Key::C, 7},
                                         {Key::F1, 8},    {Key::KeypadEnter, 7}, {Key::F12, 19},   {Key::Enter, 5},
                                         {Key::Return, 7}};
    for (const auto& [key, code] : cases)
        EXPECT_EQ(static_cast<int>(KeyDelegate::getKeyCode(key)), code) << static_cast<int>(key);
}

TEST(KeyControlItem, ClicksItsNodeAndIsUnlinkedWhenThatGoes)
{
    const Ref<Node> left = make<Node>();
    KeyControlItem* leftItem = KeyControlItem::create(left);
    KeyControlItem* rightItem = KeyControlItem::create(make<Node>());
    leftItem->setKeyControlItem(KEY_DIR::Right, rightItem);
    rightItem->setKeyControlItem(KEY_DIR::Left, leftItem);
    Node* clicked = nullptr;
    leftItem->setKeyOkCallFunc([&](Node* node) { clicked = node; });

    // Only the pool still holds the right node, so draining it destroys that node along with its
    // item. The left item must then have dropped its link, while `left` keeps its own node and
    // item alive.
    drainAutoreleasePool();
    leftItem->click();

    EXPECT_EQ(clicked, left);
    EXPECT_EQ(leftItem->getKeyControlItem(KEY_DIR::Right), nullptr);
}

} // namespace
