/*
 * Nodes, scenes, notifications and the view's geometry are checked mostly without drawing.
 * Callbacks append words to one string, so its content shows both what ran and in which order.
 * Scene changes take effect at the end of a frame, which is why tests step the stage before they
 * look at the result.
 */
#include "engine/base/Notifications.h"
#include "engine/scene/View.h"
#include "support/RunningScene.h"

using namespace engine;

using SceneGraph = RunningScene;

TEST_F(SceneGraph, ChildrenStandInOrderOfDepthThenArrival)
{
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}}) {
        auto* child = make<Node>();
        child->setName(name);
        node->addChild(child, z);
    }
    // A changed depth counts as a new arrival: d goes behind a and c, which already stand at depth
    // 1.
    node->find("d")->setZ(1);
    for (const Node* child : node->children())
        events += child->name();
    EXPECT_EQ(events, "bacd");
}

TEST_F(SceneGraph, PointsFollowAnchorScaleAndClockwiseRotation)
{
    auto* child = make<Node>();
    child->setPosition(100, 25);
    node->addChild(child);
    ASSERT_EQ(child->toWorld({}), Vec2(100, 25));

    node->setSize({100, 50});
    node->setAnchor(kCenter);
    node->setPosition(500, 500);
    node->setScale(2);
    node->setRotation(90);
    // The child is 50 right of the anchor at (50, 25). Doubled that is 100, and a clockwise
    // quarter turn points it down, from (500, 500) to (500, 400).
    EXPECT_LT(child->toWorld({}).distanceTo({500, 400}), 0.01f);
    EXPECT_LT(child->toLocal({500, 400}).length(), 0.01f);

    // A scale of 0 has no inverse. The point must still come out outside the node, so that a
    // collapsed node is not hit.
    node->setScale(0);
    EXPECT_FALSE(Rect({}, node->size()).contains(node->toLocal({500, 500})));
}

TEST_F(SceneGraph, OpacityReachesPartsAlwaysAndChildrenOnRequest)
{
    auto* child = make<Node>();
    auto* part = make<Node>();
    node->addChild(child);
    node->addPart(part);
    node->setOpacity(51);
    EXPECT_EQ(part->displayedColor().a, 51);
    EXPECT_EQ(child->displayedColor().a, 255);
    node->setCascadesOpacity(true);
    EXPECT_EQ(child->displayedColor().a, 51);
}

TEST_F(SceneGraph, TheOldSceneLeavesAtTheEndOfTheFrameBeforeTheNewOneEnters)
{
    auto* next = make<Scene>();
    next->setOnEnter(note("enter "));
    node->setOnExit(note("exit "));
    node->schedule("tick", [this](float) { events += "tick "; });
    stage().replaceScene(next);
    // Nothing happens at the call itself; the old scene still gets its tick in the frame that ends
    // with the change.
    EXPECT_EQ(events, "");
    startAndPass(1);
    EXPECT_EQ(events, "tick exit enter ");
    // The remaining reference is the test's own, so the stage has let go of the old scene.
    EXPECT_EQ(scene->referenceCount(), 1);
}

TEST_F(SceneGraph, ACoveredSceneKeepsItsSchedules)
{
    node->schedule(
        "tick", [this](float) { events += "tick "; }, 1);
    stage().pushScene(make<Scene>());
    // These five seconds must not count towards the interval. After the return, 0.6 is too little
    // for a tick and 1.2 is enough for one.
    startAndPass(5);
    stage().popScene();
    startAndPass(0.6f);
    EXPECT_EQ(events, "");
    stage().step(0.6f);
    EXPECT_EQ(events, "tick ");
}

TEST_F(SceneGraph, NoTimePassesInTheFirstFrameAfterASuspension)
{
    float total = 0;
    node->schedule("sum", [&](float elapsed) { total += elapsed; });
    stage().suspend();
    stage().step(1);
    stage().resume();
    stage().step(10);
    stage().step(100);
    // The 1 falls into the suspension and the 10 into the first frame after it, which leaves only
    // the 100.
    EXPECT_EQ(total, 100);
}

TEST_F(SceneGraph, ObserversMayComeAndGoDuringAPost)
{
    // Created with new, the node is owned by this test alone, and the release() inside the
    // callback destroys it during the post. Its observer must then be skipped.
    auto* doomed = new Node;
    notifications().observe(node, "news", [&](void*) {
        events += "first ";
        doomed->release();
        // An observer added during a post first hears the next one. The running callback also
        // removes itself, so the second post reaches only the newcomer.
        notifications().observe(scene, "news", [&](void*) { events += "newcomer "; });
        notifications().forget(node, "news");
    });
    // A second observer for the same node and name is ignored.
    notifications().observe(node, "news", [&](void*) { events += "duplicate "; });
    notifications().observe(doomed, "news", [&](void*) { events += "doomed "; });
    notifications().post("news");
    EXPECT_EQ(events, "first ");
    notifications().post("news");
    EXPECT_EQ(events, "first newcomer ");
}

TEST(View, TheDesignWidthFillsTheReferenceWidth)
{
    const struct
    {
        Size frame, reference, window;
        Rect visible;
    } cases[] = {{{1024, 768}, {1024, 768}, {2048, 1536}, {0, 0, 2048, 1536}},
                 {{1920, 1080}, {1920, 1080}, {2048, 1536}, {0, 192, 2048, 1152}},
                 {{2160, 1080}, {1920, 1080}, {2304, 1536}, {0, 192, 2304, 1152}}};
    for (const auto& [frame, reference, window, visible] : cases) {
        View geometry;
        geometry.setFrameSize(frame);
        geometry.setReferenceSize(reference);
        geometry.setDesignSize({2048, 1536});
        EXPECT_EQ(geometry.windowSize(), window);
        EXPECT_EQ(geometry.visibleRect(), visible);
        // Frame points count from the upper left corner, world points from the bottom.
        EXPECT_LT(geometry.toWorld({0, 0}).distanceTo({0, visible.top()}), 0.01f);
    }
}
