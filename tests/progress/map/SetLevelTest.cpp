/*
 * Checks how levels map to scenes, stages and farms, and how a SetLevel page shows the player's
 * progress: buttons, stars, signs and the gift box. Most tests set the progress on the shared
 * player first and then open a page, because the page takes what it shows from there. Later
 * changes reach the page through a further call, such as setUISelectLevel for the stars or
 * upGameLanguage for the sign titles. Pages come from SetLevelManager, which hands out the same
 * page again until it is removed.
 */
#include "board/data/GamePlayData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "progress/map/MapPage.h"

using namespace engine;

TEST(MapLevels, BelongToScenesAndFarms)
{
    struct Case
    {
        int level, scene, stage, farms;
    };
    // Scene 1 has 200 levels and each later one 250, with ten stages numbered 0 to 9 in a scene.
    // The farm count is ten for each scene before plus the stage, so level 3450 gives 13 * 10 + 9
    // = 139. Level 3451 comes after the last playable one and is still counted, as scene 15.
    for (const Case& c : {Case{1, 1, 0, 0},
                          {5, 1, 0, 0},
                          {6, 1, 1, 1},
                          {16, 1, 2, 2},
                          {50, 1, 3, 3},
                          {51, 1, 3, 3},
                          {75, 1, 4, 4},
                          {200, 1, 9, 9},
                          {201, 2, 0, 10},
                          {225, 2, 0, 10},
                          {226, 2, 1, 11},
                          {450, 2, 9, 19},
                          {451, 3, 0, 20},
                          {3450, 14, 9, 139},
                          {3451, 15, 0, 140}}) {
        int scene = 0;
        int stage = 0;
        SetLevel::getInfosWithLevel(c.level, scene, stage);
        EXPECT_EQ(std::tuple(scene, stage, SetLevel::getActiveFarmCount(c.level)),
                  std::tuple(c.scene, c.stage, c.farms))
            << "level " << c.level;
    }
}

TEST_F(MapPage, KnowsTheLevelsThatCompleteAFarm)
{
    const SetLevel* page = open(1);
    std::vector<int> completing;
    for (int level = 1; level <= 460; ++level) {
        if (page->getIsCompleteFramLevel(level))
            completing.push_back(level);
    }
    // A farm is complete on reaching the level after its last one, so levels 1 to 5 give 6, and
    // the tenth farm of page 1 is completed by 201, which already belongs to page 2. Farm borders
    // inside page 2, such as 226, are not reported by page 1.
    EXPECT_THAT(completing, testing::ElementsAre(6, 16, 31, 51, 76, 101, 126, 151, 176, 201, 451));
    EXPECT_FALSE(page->getIsHavaFram(5));
    EXPECT_TRUE(page->getIsHavaFram(6));
}

TEST_F(MapPage, OpensOnlyTheLevelsReachedEachTimeItIsHandedOut)
{
    reach(7);
    SetLevel* page = open(1);
    const auto takesTouch = [page](int level) { return page->getButtonWithLevel(level)->isTouchEnabled(); };
    EXPECT_TRUE(takesTouch(7));
    EXPECT_FALSE(takesTouch(8));
    EXPECT_FALSE(page->getButtonWithLevel(8)->isEnabled());
    // Page 1 holds levels 1 to 200, and a level outside that range gives null.
    EXPECT_EQ(page->getButtonWithLevel(0), nullptr);
    EXPECT_EQ(page->getButtonWithLevel(201), nullptr);

    page->setCanTouch(false);
    EXPECT_FALSE(takesTouch(1) || takesTouch(7));
    // Allowing touches again must not open level 8, which has not been reached yet.
    page->setCanTouch(true);
    EXPECT_TRUE(takesTouch(1) && takesTouch(7) && !takesTouch(8));

    reach(8);
    EXPECT_EQ(SetLevelManager::getInstance()->getSetLevel(1, 1, nullptr), page);
    EXPECT_TRUE(takesTouch(8) && page->getButtonWithLevel(8)->isEnabled());
}

TEST_F(MapPage, ArchesTheBestStarsOverALevel)
{
    reach(4);
    player->setHeightStarCount(1, 2);
    player->setHeightStarCount(2, 9);
    SetLevel* page = open(1);
    const Vec2 button = page->getButtonWithLevel(1)->position();
    // The place of a star depends on how many there are: the second one stands at +29 when it is
    // one of two and moves to +5 once a third joins it.
    EXPECT_EQ(scene->find("level1_start2")->position(), button + Vec2(29, 93));
    EXPECT_EQ(scene->find("level1_start3"), nullptr);
    EXPECT_EQ(scene->find("level2_start3")->rotation(), 30) << "a damaged count shows as three stars";
    EXPECT_EQ(scene->find("level3_start1"), nullptr);

    player->setHeightStarCount(1, 3);
    page->setUISelectLevel(nullptr);
    EXPECT_EQ(scene->find("level1_start2")->position(), button + Vec2(5, 95));
    EXPECT_TRUE(scene->find("level1_start3")->isVisible());
}

TEST_F(MapPage, HasNoWayBackFromTheFirstPageAndNoWayOnFromTheLast)
{
    Widget* first = open(1)->getWidget();
    EXPECT_FALSE(first->find("Button_SceneBefore")->isVisible());
    Button* onward = findWidget<Button>(first, "Button_SceneAfter");
    EXPECT_EQ(onward->title()->text(), "Next land");

    SetLevel* last = open(14);
    Button* end = findWidget<Button>(last->getWidget(), "Button_SceneAfter");
    EXPECT_TRUE(end->isVisible() && !end->isTouchEnabled());
    // The height is taken before the language changes, since setting the title again must not
    // shift it a second time.
    const float titleHeight = end->title()->y();
    GameData::getInstance()->setLanguage("text/lan_de.txt");
    last->upGameLanguage();
    EXPECT_EQ(end->title()->text(), "Demnächst");
    EXPECT_EQ(end->title()->y(), titleHeight);
}

TEST_F(MapPage, ASignChoosesTheNeighbouringPage)
{
    Button* back = findWidget<Button>(open(3)->getWidget(), "Button_SceneBefore");
    const Touch finger{.location = back->worldBoundingBox().center()};
    // The press has to be taken for the release to count as a click, hence the assertion.
    ASSERT_TRUE(back->touchBegan(finger));
    back->touchEnded(finger);
    EXPECT_EQ(player->getNowSelectScene(), 2);
    EXPECT_EQ(GamePlayData::getInstance()->getGotoOtherScene(), -1);
}

TEST_F(MapPage, TheGiftMovesOnOnceItIsOpened)
{
    SetLevel* page = open(1);
    const int level = player->getLotteryLevel();
    // Level 201 is not on page 1, so no box is made for it.
    page->upGiftButton(201);
    EXPECT_EQ(scene->find(CommonData::m_sNameLotterySprite), nullptr);

    page->upGiftButton(level);
    Node* box = scene->find(CommonData::m_sNameLotterySprite);
    page->openGiftAnimation(page->getButtonWithLevel(level));
    // The gift level moves on by 8 as soon as the opening starts, while the box is only expected
    // to be gone 0.7 seconds later. The same node then serves the next gift level.
    EXPECT_EQ(player->getLotteryLevel(), level + 8);
    pass(0.7f);
    EXPECT_FALSE(box->isVisible());

    page->upGiftButton(level + 8);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->position(), page->getButtonWithLevel(level + 8)->position() + Vec2(0, 18));
    EXPECT_EQ(box->childByName("TOP_SPRITE")->position(), box->size().center());
}

TEST_F(MapPage, RemovingAPageFreesItsPictures)
{
    open(2)->getWidget()->removeFromParent();
    // Without this check, pictures that were never loaded would pass for freed ones below.
    ASSERT_TRUE(textures().contains("ui/scene/bg2/changjing10.jpg") && spriteFrames().find("peach2_3_1.png"));
    SetLevelManager::getInstance()->removeLevel(3);
    SetLevelManager::getInstance()->removeLevel(2);
    EXPECT_FALSE(textures().contains("ui/scene/bg2/changjing10.jpg") || spriteFrames().find("peach2_3_1.png"));
}

TEST_F(MapPage, APageWithoutFilesHasNoLevels)
{
    SetLevel page(99, 500);
    page.getWidget();
    page.setFarmImage(2);
    page.setCanTouch(true);
    EXPECT_EQ(page.getEndLevel(), 500);
    EXPECT_EQ(page.getButtonWithLevel(500), nullptr);
}
