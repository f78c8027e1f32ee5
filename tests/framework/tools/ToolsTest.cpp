/*
 * Checks the helpers in Tools that place and scale nodes, walk through node trees, build
 * animations and list packaged files. The geometry tests build loose node trees and need no
 * running game, whereas those for appearance start an empty one. The expected boxes are exact, so
 * they also fix how gaps, scales and nested spaces combine.
 */
#include "framework/tools/Tools.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

using namespace engine;
using namespace tarv;
using testing::ElementsAre;

namespace {

Node* addBox(Node* parent, const Rect& box)
{
    auto* node = make<Node>();
    node->setSize(box.size);
    node->setAnchor(kCenter);
    // The position is the box's centre to match the anchor, so scaling the node later keeps it
    // centred there.
    node->setPosition(box.center());
    parent->addChild(node);
    return node;
}

TEST(ToolsGeometry, ANodeIsPlacedAgainstABoxOfAnotherSpace)
{
    using Vertical = RELATIVE_VERTICAL_TYPE;
    using Horizontal = RELATIVE_HORIZONTAL_TYPE;
    auto* root = make<Node>();
    const Node* target = addBox(root, {100, 100, 200, 100});
    auto* doubled = make<Node>();
    doubled->setScale(2);
    root->addChild(doubled);
    Node* node = addBox(doubled, {0, 0, 10, 20});

    // In the world the node measures 20 by 40, because its parent doubles it, and the target spans
    // 100 to 300 by 100 to 200. Left of it with a gap of 4 gives x = 100 - 4 - 20 = 76, and below
    // with 2 gives y = 100 - 2 - 40 = 58. For Center the gap is a plain shift: 200 - 10 + 4 = 194.
    const std::tuple<Vertical, Horizontal, Vec2> cases[] = {
        {Vertical::Above, Horizontal::Center, {194, 202}},
        {Vertical::Below, Horizontal::LeftOf, {76, 58}},
        {Vertical::Center, Horizontal::RightOf, {304, 132}},
        {Vertical::InsideTop, Horizontal::InsideRight, {276, 158}},
        {Vertical::InsideBottom, Horizontal::InsideLeft, {104, 102}}};
    for (const auto& [vertical, horizontal, corner] : cases) {
        node->setPosition(Tools::setRelativePoint(node, target, vertical, 2, horizontal, 4));
        EXPECT_EQ(node->worldBoundingBox().origin, corner) << corner.x << ", " << corner.y;
    }
    // The last case left the node's centre at (114, 122) in the world, which is (14, 22) from the
    // target's corner. The root has no parent and gives zero, not a distance.
    EXPECT_EQ(Tools::getRelativePosition(node, target), Vec2(14, 22));
    EXPECT_EQ(Tools::getRelativePosition(root, target), Vec2());
}

TEST(ToolsGeometry, RescalingKeepsThePivotInPlace)
{
    Node* node = addBox(make<Node>(), {100, 100, 200, 100});
    node->setScale(2, 0.5f);
    // The same point as the fraction {1, 0.25} of the 200 by 100 box passed below.
    const Vec2 pivot = node->toWorld({200, 25});

    Tools::adjustmentNodeScale(node, 0.25f, 3, {1, 0.25f});

    EXPECT_EQ(node->scaleY(), 3);
    EXPECT_EQ(node->toWorld({200, 25}), pivot);
}

TEST(ToolsGeometry, ARowIsCentredAndShrinksWithoutItsGaps)
{
    auto* parent = make<Node>();
    parent->setSize({400, 100});
    const std::array nodes{addBox(parent, {0, 0, 100, 40}), addBox(parent, {0, 0, 100, 40}),
                           addBox(parent, {0, 0, 100, 40})};
    // The entry without a node must be skipped along with its gap of 99.
    const std::vector<ChildInfo> row{{nodes[0], 0}, {nullptr, 99}, {nodes[1], 10}, {nodes[2], 10}};

    // The row needs 3 * 100 + 2 * 10 = 320, so a limit of 160 halves the nodes. It starts at 200 -
    // 160 / 2 = 120, but the gaps keep their full 10, which puts the third node at 240.
    Tools::adjustMidNodePoint(parent, true, 160, row);
    EXPECT_EQ(nodes[0]->boundingBox(), Rect(120, 40, 50, 20));
    EXPECT_EQ(nodes[2]->boundingBox(), Rect(240, 40, 50, 20));

    // A limit of 0 leaves the scale as the first call set it. The column is 3 * 20 + 2 * 10 = 80
    // high and starts at 50 - 40 = 10.
    Tools::adjustMidNodePoint(parent, false, 0, row);
    EXPECT_EQ(nodes[0]->boundingBox(), Rect(175, 10, 50, 20));
    EXPECT_EQ(nodes[2]->boundingBox(), Rect(175, 70, 50, 20));
}

using ToolsAppearance = GameTest;

TEST_F(ToolsAppearance, EachWalkGoesAsDeepAsItShould)
{
    startEmpty();
    Node* child = addBox(front(), {});
    auto* button = make<Button>();
    child->addChild(button);
    button->title()->setName("Title");
    Node* grandchild = addBox(child, {});

    // Opacity goes down to the grandchild but not into the button's title. Cascading is switched
    // on for the child only, one level down, while the search by name does find the title.
    Tools::setOpacity(front(), 7);
    Tools::setCascadeOpacityEnabled(front());

    EXPECT_EQ(grandchild->opacity(), 7);
    EXPECT_EQ(button->title()->opacity(), 255);
    EXPECT_TRUE(child->cascadesOpacity());
    EXPECT_FALSE(grandchild->cascadesOpacity());
    EXPECT_EQ(Tools::seekNodeByName(front(), "Title"), button->title());
}

TEST_F(ToolsAppearance, AnAnimationSharesItsTimeOverTheRangeWhateverFramesExist)
{
    startEmpty();
    const Animation* animation = Tools::getSimpleAnimation("prop_%d.png", 0, 3, 2, true, true);

    // Two seconds over the four numbers from 0 to 3 make 0.5 each. One frame is missing, so the
    // three that exist last 1.5 s.
    EXPECT_FLOAT_EQ(animation->duration(), 1.5f);
    EXPECT_EQ(animation->frames().front(), spriteFrames().frame("prop_3.png"));
    EXPECT_THAT(takeMissingReports(), ElementsAre("frame prop_0.png"));
    // A range that runs from high to low yields no animation.
    EXPECT_EQ(Tools::getSimpleAnimate("prop_%d.png", 3, 1, 2), nullptr);
}

TEST(ToolsPackage, ListsTheFilesWhoseFirstMatchOfTheExtensionEndsThem)
{
    const TemporaryDirectory content;
    for (const char* file : {"levels/a.tmx", "levels/b.tmx.tmx", "levels/ctmx", "other/d.tmx"})
        content.write(file, "");
    Files::setContentDirectory(content.path());

    // The leading "assets/" is dropped, and a dot is required even when the extension is given
    // without one, which rules out "ctmx". In "b.tmx.tmx" the first match is not at the end, so it
    // is left out too.
    EXPECT_THAT(Tools::getAllFolder("assets/levels", "tmx"), ElementsAre("levels/a.tmx"));
    EXPECT_THAT(Tools::getAllFolder("", ".tmx"), ElementsAre("levels/a.tmx", "other/d.tmx"));
    EXPECT_EQ(Tools::getAllFolder("", "").size(), 4u);
}

} // namespace
