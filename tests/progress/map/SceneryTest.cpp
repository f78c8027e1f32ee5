/*
 * Checks the map's scenery against the real content: that pictures exist, level buttons are well
 * placed, panels join, drawing stays cheap and the curtain covers the screen. Some tests open
 * pages through the MapPage fixture and inspect their nodes, while others decode the picture files
 * or examine the pixels of a screenshot.
 */
#include "engine/render/Painter.h"
#include "engine/ui/LayoutReader.h"
#include "progress/map/MapPage.h"

#include <cmath>

using namespace engine;

namespace {

using Scenery = MapPage;

// Page 1 and panel 4, for example, give ui/scene/bg1/changjing4.jpg.
Image background(int page, int panel)
{
    const std::string file = "ui/scene/bg" + std::to_string(page) + "/changjing" + std::to_string(panel) + ".jpg";
    return Image::decode(Files::read(file).value()).value();
}

/// The share of rows in which the colour jumps from one panel's last column to the next one's first.
double shareOfSteps(const Image& left, const Image& right)
{
    // Counts the rows whose green values differ by more than 5 across the join. With 180 such rows
    // of 720 the share is 0.25. Both pictures need the same height, as the left one's rows index
    // the right one too.
    double steps = 0;
    for (int y = 0; y < left.height; ++y)
        steps += std::abs(left.at(left.width - 1, y).g - right.at(0, y).g) > 5;
    return steps / left.height;
}

} // namespace

TEST_F(Scenery, EveryPageHasAllItsPicturesAndRoomForEveryLevel)
{
    // Clear of the bars and of the buttons that turn the page.
    const Rect band{{560, 490}, {19360, 470}};
    reach(3451);
    for (int number = 1; number <= CommonData::m_nMaxScene; ++number) {
        SetLevel* page = open(number);
        // The end level is one past the page's last, which is why the loop below stops before it.
        ASSERT_EQ(page->getEndLevel(), CommonData::m_nMaxLevels[number - 1] + 1);
        // Goes through all three stages of growth so that a picture missing from any of them is
        // reported by the end.
        for (int growth = 0; growth <= 2; ++growth)
            page->setFarmImage(growth);

        // Holds the buttons already checked on this page. Each new one must lie less than 400 from
        // the one before it and more than 120 from all of them.
        std::vector<Vec2> places;
        for (int level = page->getStartLevel(); level < page->getEndLevel(); ++level) {
            const Vec2 place = page->getButtonWithLevel(level)->position();
            const auto distance = [place](Vec2 other) { return (place - other).length(); };
            EXPECT_TRUE(band.contains(place)) << level;
            EXPECT_TRUE(places.empty() || distance(places.back()) < 400) << level;
            EXPECT_TRUE(std::ranges::all_of(places, [&](Vec2 other) { return distance(other) > 120; })) << level;
            places.push_back(place);
        }
        // Each page is taken off the stage and out of the manager before the next is opened, so
        // they do not pile up.
        page->getWidget()->removeFromParent();
        SetLevelManager::getInstance()->removeLevel(number);
        stage().step(0);
    }
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty());
}

TEST_F(Scenery, PanelsJoinWithoutASeam)
{
    for (const int page : {1, 5, 13}) {
        for (const int panel : {1, 4, 9}) {
            // Outlines that happen to cross the join account for a few.
            EXPECT_LT(shareOfSteps(background(page, panel), background(page, panel + 1)), 0.25)
                << "page " << page << ", panel " << panel;
        }
    }
}

TEST_F(Scenery, ACrowdedStretchOfTheMapTakesFewDrawCalls)
{
    reach(451);
    // Three stars on each of these levels give the page more to draw.
    for (int level = 201; level <= 450; ++level)
        player->setHeightStarCount(level, 3);
    SetLevel* page = open(2);
    page->setFarmImage(2);
    page->getWidget()->setX(-5000);
    // The counter keeps running, so only the difference belongs to this screenshot.
    const int before = Painter::drawCalls();
    screenshot();
    EXPECT_LE(Painter::drawCalls() - before, 10);
}

TEST_F(Scenery, TheClosedCurtainCoversEveryScreenShape)
{
    for (const Size frame : {Size{400, 300}, {400, 180}}) {
        // The reference is at most 16:9 wide. A 400 by 300 frame keeps its full width, while 400
        // by 180 is cut to 320 by 180.
        view().setReferenceSize({std::min(frame.width, frame.height * 16 / 9), frame.height});
        setFrameSize(frame);
        scene->removeAllChildren();
        Widget* curtain = loadLayout("ui/UINext.csb");
        // Centres the curtain, so that whatever exceeds the window hangs over evenly on opposite
        // sides.
        curtain->setPosition(view().windowSize().center() - curtain->size().center());
        scene->addChild(curtain);
        const Image shown = screenshot();
        // A pixel with green below 30 counts as a spot that the curtain has left bare, and there
        // may be none.
        EXPECT_EQ(std::ranges::count_if(shown.pixels, [](Color pixel) { return pixel.g < 30; }), 0);
    }
}
