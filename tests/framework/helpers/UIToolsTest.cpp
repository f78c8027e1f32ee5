/*
 * Checks the text helpers on their results, and the icon animations on the sounds, child counts
 * and label texts they leave on the fixture's layer. The animation helpers return times that do
 * not include the delay passed in, so the tests add it themselves. They look shortly before and
 * shortly after the promised moment to pin it down from both sides.
 */
#include "framework/helpers/UITools.h"

#include "board/data/CommonData.h"
#include "engine/ui/Text.h"
#include "framework/ScreenTest.h"
#include "platform/store/ShopInfo.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using AddType = UITools::AddType;

namespace {

using UIToolsTest = ScreenTest;

TEST_F(UIToolsTest, TimesAndPricesAreCutDownToTheirFigures)
{
    // The fraction is cut off, not rounded: 3725 seconds are 1 hour, 2 minutes and 5 seconds. The
    // hours may grow beyond two digits.
    EXPECT_EQ(UITools::getTimeString(3725.9f), "01:02:05");
    EXPECT_EQ(UITools::getTimeString(59.99f), "00:00:59");
    EXPECT_EQ(UITools::getTimeString(360000), "100:00:00");

    // Only the letters are dropped; the currency signs stay, and so do the spaces, including the
    // one left at the end.
    tarv::ShopInfo::setShopDes(1, "US$4.99 € each");
    EXPECT_EQ(UITools::getShopPrice(1), "$4.99 € ");
}

TEST_F(UIToolsTest, APlainStyleKeepsTheSizeAndTheOutlineOfAnEarlierOne)
{
    auto* label = make<Text>();
    UITools::setTextInfo(label, CommonData::m_cTextInfoTitleWood, 77);
    // A size of 0 means that the label keeps its present one, here 77. The outline also carries
    // over, which matters for labels that are styled more than once.
    UITools::setTextInfo(label, CommonData::m_cTextInfoDialogText, 0);

    EXPECT_EQ(label->style().fontSize, 77);
    EXPECT_EQ(label->style().color, (Color{238, 118, 0}));
    EXPECT_EQ(label->style().outline, (TextOutline{{205, 102, 60, 220}, 4}));
    EXPECT_EQ(label->style().shadow, (TextShadow{{50, 50, 50, 200}, {6, -6}, 10}));
}

TEST_F(UIToolsTest, AnAnimatedButtonSwellsWhileHeldAndSoundsOnce)
{
    Widget* button = addButton(layer, "button");
    // The same function handles the press and the release, but the sound belongs to the press
    // alone.
    button->setOnTouch(UITools::playButtonAnimation);

    touch(TouchPhase::Began, kMiddle);
    wait(0.2f);
    EXPECT_FLOAT_EQ(button->scale(), 1.2f);
    touch(TouchPhase::Ended, kMiddle);
    wait(0.2f);
    EXPECT_FLOAT_EQ(button->scale(), 1);
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::ButtonPress));
}

TEST_F(UIToolsTest, GivenIconsMeetAtOnePointAndTheFirstArrivesOnTime)
{
    const Rect counter{300, 1200, 100, 50};
    const float first = UITools::playGiveAnimation(layer, AddType::Coins, {900, 600, 200, 200}, counter, 10, 0.5f);
    const std::vector<Node*> flying = layer->children();
    // The layer lets go of the icons as they arrive. These references keep them alive so that
    // their last position and scale can still be read.
    const std::vector<Ref<Node>> icons(flying.begin(), flying.end());

    wait(0.45f);
    EXPECT_THAT(takeSounds(), IsEmpty());
    // The time is now 0.45 + first, just short of the arrival at 0.5 + first. The coins have
    // sounded on setting out, and all ten icons are still there.
    wait(first);
    EXPECT_THAT(takeSounds(), ElementsAre(Sound::Coins));
    EXPECT_EQ(layer->childCount(), 10u);
    wait(0.1f);
    EXPECT_LT(layer->childCount(), 10u);

    wait(1);
    EXPECT_EQ(layer->childCount(), 0u);
    EXPECT_TRUE(counter.contains(icons[0]->position()));
    for (const Node* icon : icons) {
        EXPECT_NEAR(icon->position().distanceTo(icons[0]->position()), 0, 0.01);
        EXPECT_FLOAT_EQ(icon->scale(), 1.5f);
    }
}

TEST_F(UIToolsTest, ThrownIconsFitTheirBoxAndAreAllOutOfSightOnTime)
{
    const float time = UITools::playThrowAnimation(layer, AddType::Life, {1000, 700, 0, 0}, 30, 800, 0.7f);
    wait(0.7f + time - 0.05f);
    EXPECT_TRUE(std::ranges::any_of(layer->children(), &Node::isVisible));

    wait(0.1f);
    // Thrown icons are hidden but remain children of the layer. They end 200 below the visible
    // area, with their longer side scaled to 160.
    for (const Node* icon : layer->children()) {
        EXPECT_FALSE(icon->isVisible());
        EXPECT_NEAR(icon->y(), view().visibleOrigin().y - 200, 0.01);
        EXPECT_FLOAT_EQ(std::max(icon->size().width, icon->size().height) * icon->scale(), 160);
    }
    // Without icons there is no time to report, and -1 says so.
    EXPECT_EQ(UITools::playThrowAnimation(layer, AddType::Life, {}, 0, 800, 1), -1);
}

TEST_F(UIToolsTest, EveryKindOfRewardCountsItsLabelToTheExactTotal)
{
    auto* label = make<Text>();
    scene().addChild(label);
    for (int kind = 1; kind <= 8; ++kind) {
        // The label counts from 5'000'000'000 by 1000 + kind, so the total does not fit into 32
        // bits. Exactly 20 children each time also shows that the icons of the kind before have
        // gone.
        UITools::playAddAnimation(layer, label, static_cast<AddType>(kind), {}, {}, 5'000'000'000, 1000 + kind);
        EXPECT_EQ(layer->childCount(), 20u);
        wait(2.6f);
        EXPECT_EQ(label->text(), "5,000,001,00" + std::to_string(kind));
        EXPECT_FLOAT_EQ(label->scale(), 1);
    }

    UITools::playAddThrowAnimation(layer, label, AddType::Coins, {}, 700, 12, 0);
    wait(1.1f);
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(layer->childCount(), 0u);
}

} // namespace
