/*
 * Spins reels and number wheels and reads from the screen which item stands in each cell. Every
 * item is a box whose red encodes its value, shownAt() turns a pixel back into that value, and the
 * callbacks collect the passing items in reported. Tests start a movement, let frames run with
 * pass(), and then compare both the final picture and the order of the items that went by.
 */
#include "framework/widgets/MyScroller.h"
#include "framework/widgets/NumberScroller.h"
#include "support/DrawnScene.h"

using namespace engine;
using namespace tarv;
using testing::ElementsAre;

namespace {

/// Each cell is a box whose red tells its value, so that the tests read what the player would see.
class ReelsAndWheels : public DrawnScene
{
protected:
    static constexpr Size kCell{20, 20};
    static constexpr Vec2 kOrigin{20, 20};
    static constexpr int kNothing = -1;

    Node* cellShowing(int value)
    {
        auto* cell = make<Node>();
        addBox({{}, kCell}, {static_cast<std::uint8_t>(20 + 20 * value), 0, 0}, cell);
        return cell;
    }

    static int shownAt(float column, float row)
    {
        // Undoes cellShowing(): value 7 is drawn with red 160, and (160 + 10) / 20 - 1 = 7. The 10
        // rounds to the nearest value, and black gives 0 - 1, which is kNothing.
        return (colorAt(kOrigin + kCell.at({column + 0.5f, row + 0.5f})).r + 10) / 20 - 1;
    }

    static void pass(float seconds)
    {
        for (int frame = 0; frame < seconds * 60; ++frame)
            stage().step(1.0f / 60);
    }

    // Eight items pass through a window of three cells. With Horizontal the reel's items follow
    // one another by row, with Vertical by column.
    MyColumn* addReel(MyColumPlaceType reelsStand = MyColumPlaceType::Horizontal)
    {
        MyScroller* view = MyScroller::create(reelsStand, kCell, 3);
        view->setPosition(kOrigin);
        scene->addChild(view);
        MyColumn* reel = view->createColum();
        for (int item = 0; item < 8; ++item)
            reel->pushNode(cellShowing(item));
        reel->setChangeColumCallback([this](int item) { reported.push_back(item); });
        return reel;
    }

    NumberScroller* addCounter(int wheels, int firstValue, int valueCount)
    {
        NumberScroller* counter = NumberScroller::create(
            wheels, firstValue, valueCount, kCell, [this](int value, int, int, Size) { return cellShowing(value); });
        counter->setPosition(kOrigin);
        counter->setUpFunction([this](int value) { reported.push_back(value); });
        scene->addChild(counter);
        return counter;
    }

    std::vector<int> reported;
};

TEST_F(ReelsAndWheels, APlacedReelShowsItsItemAndTheNextOnesThroughTheWindow)
{
    addReel()->playToIndex(7, 0, 0);

    // The reel wraps from 7 to 0, and the cells just outside the window must be clipped. Placing
    // it without a duration reports no item.
    EXPECT_THAT((std::array{shownAt(0, -1), shownAt(0, 0), shownAt(0, 1), shownAt(0, 2), shownAt(0, 3)}),
                ElementsAre(kNothing, 7, 0, 1, kNothing));
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(ReelsAndWheels, AReelSpinsEitherWayPastEveryItem)
{
    MyColumn* reel = addReel(MyColumPlaceType::Vertical);
    reel->playToIndex(6, 0, 0);
    // From 6 it takes two steps to reach 0, and one extra turn of eight makes ten reports.
    reel->playToIndex(0, 2, 1);
    pass(2.1f);
    EXPECT_THAT(std::exchange(reported, {}), ElementsAre(7, 0, 1, 2, 3, 4, 5, 6, 7, 0));

    // The negative duration turns the reel backwards, three steps from 0 to 5 within one second.
    reel->playToIndex(5, -1, 0);
    pass(1.1f);
    EXPECT_THAT(reported, ElementsAre(7, 6, 5));
    EXPECT_THAT((std::array{shownAt(0, 0), shownAt(1, 0), shownAt(2, 0)}), ElementsAre(5, 6, 7));
}

TEST_F(ReelsAndWheels, ASpinCanBeReplannedHurriedOrCalledOff)
{
    MyColumn* reel = addReel();
    reel->playToIndex(2, 0, 0);
    reel->playToIndex(4, 3, 6);
    pass(0.37f);
    // Replaces the spin already under way. At four times the speed its one second takes 0.25 s, so
    // 0.3 s is enough to finish.
    reel->playToIndex(4, 1, 0);
    reel->playAccelerate(4);
    pass(0.3f);
    EXPECT_EQ(reel->getPlayTimeLeft(), 0);
    EXPECT_NEAR(reel->getColumRenders()[4]->y(), 0, 0.01);

    reel->playToIndex(7, 3, 6);
    pass(0.5f);
    // A speed of 0 calls the spin off: the reel rests on 2 and never reaches the target 7.
    reel->playAccelerate(0);
    pass(0.5f);
    EXPECT_EQ(shownAt(0, 0), 2);
}

TEST_F(ReelsAndWheels, ACounterShowsItsLowestDigits)
{
    NumberScroller* counter = addCounter(3, 0, 10);
    counter->setNumber(42);
    EXPECT_THAT((std::array{shownAt(0, 0), shownAt(1, 0), shownAt(2, 0), shownAt(0, 1)}),
                ElementsAre(0, 4, 2, kNothing));

    counter->setNumber(1234, 0.5f, 0);
    pass(1);
    EXPECT_THAT((std::array{shownAt(0, 0), shownAt(1, 0), shownAt(2, 0)}), ElementsAre(2, 3, 4));
    // Only the leftmost wheel reports. First comes the number counted in that wheel's unit, 1234 /
    // 100 = 12, then the digits it passes from 0 to 2.
    EXPECT_THAT(reported, ElementsAre(12, 1, 2));
}

TEST_F(ReelsAndWheels, ADiceWheelRollsAShorterWayToSix)
{
    NumberScroller* dice = addCounter(1, 1, 6);
    dice->setNumber(6, 1.2f, 1);
    pass(2);
    // After the number itself come just five steps from 1 to 6, without the extra turn that was
    // asked for. Below, going from 1 to 2 does include it: one step and then six more.
    EXPECT_THAT(std::exchange(reported, {}), ElementsAre(6, 2, 3, 4, 5, 6));
    EXPECT_EQ(shownAt(0, 0), 6);

    dice->setNumber(1);
    // The report starts with this call's 2, as setting a number without a duration reports
    // nothing.
    dice->setNumber(2, 1.2f, 1);
    pass(2);
    EXPECT_THAT(reported, ElementsAre(2, 2, 3, 4, 5, 6, 1, 2));
    EXPECT_EQ(shownAt(0, 0), 2);
}

} // namespace
