/*
 * Checks which crops a map page shows for finished farms and how the harvest animation sends their
 * produce to the coin counter. Each page test reaches a level, opens a page and reads the crop
 * layer, the flying pieces that playHarvestAnimation puts under the node it is given, or the
 * arrival time it returns. The last test needs no page and checks how FarmInfo splits its crop
 * text.
 */
#include "engine/graphics/SpriteFrameCache.h"
#include "progress/map/MapPage.h"

using namespace engine;

namespace {

constexpr int kCropsPerFarm = 20;
constexpr int kPiecesPerFarm = 30;
constexpr Vec2 kCoinCounter{250, 1254};

class Harvest : public MapPage
{
protected:
    // Farms count from zero and their crops lie one after another in the layer, so farm 2 starts
    // at child 40.
    static Sprite* firstCrop(SetLevel* page, int farm)
    {
        return static_cast<Sprite*>(cropLayer(page)->children().at(static_cast<std::size_t>(farm) * kCropsPerFarm));
    }

    /// Counts the flying pieces that wait left of the screen, and those that wait right of it, fully visible.
    std::pair<long, long> piecesFromAfar() const
    {
        const auto pieces = node->children();
        return {
            std::ranges::count_if(pieces, [](Node* piece) { return piece->opacity() == 255 && piece->x() < 0; }),
            std::ranges::count_if(pieces, [](Node* piece) { return piece->opacity() == 255 && piece->x() > 2048; })};
    }
};

} // namespace

TEST_F(Harvest, FinishedFarmsRipenWhileTheFarmInPlayHasSeedlings)
{
    reach(6);
    SetLevel* page = open(1);
    page->setFarmImage(2);
    EXPECT_EQ(firstCrop(page, 0)->frame(), spriteFrames().frame("sunflower1_3_1.png"));
    EXPECT_EQ(firstCrop(page, 1)->frame(), spriteFrames().frame("carrot1_1_1.png"));
    EXPECT_FALSE(firstCrop(page, 2)->isVisible());
}

TEST_F(Harvest, ComesFromEveryFinishedFarmOfTheMap)
{
    struct Case
    {
        int level, page;
        long own, left, right;
    };
    // A finished farm of the open page gives 30 pieces, one of another page 10, from the side on
    // which its page lies. Level 3451 has 140 finished farms: 10 on page 2 itself, 10 to the left
    // (100) and 120 to the right (1200).
    for (const Case& c : {Case{5, 1, 0, 0, 0},
                          {6, 1, kPiecesPerFarm, 0, 0},
                          {451, 2, 10L * kPiecesPerFarm, 100, 0},
                          {700, 1, 10L * kPiecesPerFarm, 0, 190},
                          {3451, 2, 10L * kPiecesPerFarm, 100, 1200}}) {
        SCOPED_TRACE(c.level);
        reach(c.level);
        node->removeAllChildren();
        const float arrival = open(c.page)->playHarvestAnimation(kCoinCounter, node.get());
        EXPECT_EQ(std::ssize(node->children()), c.own + c.left + c.right);
        EXPECT_EQ(piecesFromAfar(), std::pair(c.left, c.right));
        EXPECT_TRUE(c.own == 0 ? arrival == -1 : arrival >= 1.5f && arrival <= 2.5f) << arrival;
    }
    EXPECT_THAT(takeMissingReports(), testing::IsEmpty());
}

TEST_F(Harvest, ProduceReachesTheCounterWhileTheCropsFadeAndReturn)
{
    reach(6);
    SetLevel* page = open(1);
    page->setFarmImage(2);
    page->playHarvestAnimation(kCoinCounter, node.get());
    // The reference keeps the piece alive after the node drops it, so that its last position can
    // be read below.
    const Ref<Node> piece = node->children().front();
    Sprite* crop = firstCrop(page, 0);
    EXPECT_TRUE(crop->worldBoundingBox().contains(piece->position()));

    pass(1.7f);
    // Setting the farm images in mid-flight must not bring back a faded crop.
    page->setFarmImage(0);
    EXPECT_EQ(crop->opacity(), 0);

    pass(3.5f);
    EXPECT_EQ(node->childCount(), 0u);
    // The piece may land 0 to 200 to the right of the counter.
    EXPECT_NEAR(piece->x(), kCoinCounter.x + 100, 100.1f);
    EXPECT_NEAR(piece->y(), kCoinCounter.y, 0.1f);
    EXPECT_EQ(crop->opacity(), 255);
}

TEST_F(Harvest, CropsScrolledPastTheLeftEdgeWaitLonger)
{
    reach(6);
    SetLevel* page = open(1);
    page->getWidget()->setX(-5000);
    EXPECT_GE(page->playHarvestAnimation(kCoinCounter, node.get()), 2.3f);
}

TEST(FarmInfo, SkipsPointsAndGroupsThatAreMissing)
{
    FarmInfo farm;
    farm.readCropText("wheat-1,2,3,4,1.9-5,6,7-8");
    EXPECT_EQ(farm.m_sCropName, "wheat");
    const Ref<Sprite> crop = make<Sprite>();
    // Here -1 means that no group was found, while crop 3 has a group whose count is 0.
    for (const auto& [number, pieces] : {std::pair{0, -1}, {1, 1}, {2, 1}, {3, 0}, {4, -1}}) {
        crop->setUserNumber(number);
        const HarvestInfo* group = farm.harvestOf(crop.get());
        EXPECT_EQ(group ? group->m_nCount : -1, pieces) << "crop number " << number;
    }
}
