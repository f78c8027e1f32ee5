/*
 * Plays the change from a picture of the old scene to the live new scene. The choreography listed
 * for the requested kind sets the starting poses, adds the old picture to the root in front of or
 * behind the new scene, and starts actions that run on after the call returns. Some kinds move
 * both pictures at once, some show them one after the other through takeTurns, and others wipe or
 * deform the old picture above a new scene that stands still. Only the flips and the page turn
 * heed the reversed flag.
 */
#include "engine/transitions/Handover.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/GridNode.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Choreography = std::function<void(const Handover&)>;

constexpr int kBehind = -1;
constexpr int kInFront = 1;

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};

// Returns the node so that the caller can start an action on it or set it up further.
template <typename T>
T* put(const Handover& handover, T* node, int z = kInFront)
{
    node->setSize(handover.root.size());
    node->setPosition(handover.root.size().center());
    handover.root.addChild(node, z);
    return node;
}

Sprite* putOldPicture(const Handover& handover, int z = kInFront)
{
    return put(handover, Sprite::fromTexture(handover.oldPicture), z);
}

/// The old picture has the first half of the time and the new scene the second.
void takeTurns(const Handover& handover, Action* leave, Action* arrive)
{
    // The leave action has to last half the duration: the old picture hides when it ends, while
    // the new scene appears after a fixed delay of one half. A shorter one would leave a gap with
    // neither picture, a longer one an overlap.
    putOldPicture(handover)->run(sequence(leave, hide()));
    handover.newScene.setVisible(false);
    handover.newScene.run(sequence(delay(handover.duration / 2), show(), arrive));
}

// Whole pictures

void jumpZoom(const Handover& handover)
{
    // Four equal steps: the old picture shrinks and jumps out, then the new scene jumps in and
    // grows. The new scene starts one width to the right, which its jump of one width to the left
    // makes up for.
    const float quarter = handover.duration / 4;
    const float width = handover.root.size().width;
    const auto jump = [&] { return jumpBy(quarter, {-width, 0}, width / 4, 2); };
    handover.newScene.setScale(0.5f);
    handover.newScene.setX(handover.newScene.x() + width);
    takeTurns(handover, sequence(scaleTo(quarter, 0.5f), jump()), sequence(jump(), scaleTo(quarter, 1)));
}

void crossFade(const Handover& handover)
{
    // The new scene stands complete underneath from the start, so only the old picture has to
    // change.
    putOldPicture(handover)->run(fadeOut(handover.duration));
}

void fadeThroughBlack(const Handover& handover)
{
    const float half = handover.duration / 2;
    // The swap falls on the moment when the veil has fully faded in. The delay only holds the old
    // picture until then, and the new scene needs no movement of its own.
    takeTurns(handover, delay(half), nullptr);
    auto* veil = make<ColorLayer>(kTransparent, handover.root.size());
    handover.root.addChild(veil, kInFront);
    veil->run(sequence(fadeIn(half), fadeOut(half)));
}

void shrinkGrow(const Handover& handover)
{
    // Anchor and position change together, so that at full scale a picture still fills the root.
    // With a width of 900 the old picture shrinks towards x = 300 while the new scene grows out of
    // x = 600.
    const auto scaleAbout = [&](Node& node, Vec2 anchor, float from, float to) {
        node.setAnchor(anchor);
        node.setPosition(node.size().at(anchor));
        node.setScale(from);
        node.run(easeSineOut(scaleTo(handover.duration, to)));
    };
    scaleAbout(*putOldPicture(handover, kBehind), {1 / 3.0f, 0.5f}, 1, 0);
    scaleAbout(handover.newScene, {2 / 3.0f, 0.5f}, 0, 1);
}

void rotoZoom(const Handover& handover)
{
    const float half = handover.duration / 2;
    handover.newScene.setScale(0);
    // 720 degrees are two whole turns, so the new scene ends upright without being given a
    // starting angle.
    takeTurns(handover, together(scaleTo(half, 0), rotateBy(half, 720)),
              together(scaleTo(half, 1), rotateBy(half, -720)));
}

struct Flip
{
    bool vertical = false;
    /// How far the pictures lean, in degrees, when they are seen edge on.
    float lean = 0;

    void operator()(const Handover& handover) const
    {
        // Each picture turns through 90 degrees in its half, and both turn the same way, which
        // makes them look like two faces of one card. With side at -1 the old picture goes from 0
        // to -90 and the new scene from 90 to 0. Both are edge on at the swap and lean by the same
        // angle, -30 for a lean of 30, so the change does not show as a jump.
        const float half = handover.duration / 2;
        const float side = handover.reversed ? 1 : -1;
        const auto turn = [&](float degrees, float leaning) {
            return together(vertical ? rotateXTo(half, degrees) : rotateYTo(half, degrees), rotateTo(half, leaning));
        };
        Node& next = handover.newScene;
        vertical ? next.setRotationX(-90 * side) : next.setRotationY(-90 * side);
        next.setRotation(lean * side);
        takeTurns(handover, turn(90 * side, lean * side), turn(0, 0));
    }
};

struct Enter
{
    Vec2 from;
    bool pushesOldPicture = false;

    void operator()(const Handover& handover) const
    {
        // For a direction of {-1, 0} and a root 800 wide the offset is (-800, 0): the new scene
        // starts one full width to the left and moves back by 800.
        const Vec2 offset = handover.root.size().at(from);
        Sprite* old = putOldPicture(handover, kBehind);
        handover.newScene.setPosition(handover.newScene.position() + offset);
        handover.newScene.run(easeSineOut(moveBy(handover.duration, -offset)));
        // The same distance, time and easing as the new scene's keep the two pictures edge to
        // edge.
        if (pushesOldPicture)
            old->run(easeSineOut(moveBy(handover.duration, -offset)));
    }
};

// Wipes

/// What is left of the old picture shrinks in this shape.
struct Wipe
{
    ProgressTimer::Shape shape;
    // The point, as a fraction of the picture, towards which a bar shrinks, and then the axes
    // along which it does so. The radial wipes leave both at zero.
    Vec2 towards;
    Vec2 axes;

    void operator()(const Handover& handover) const
    {
        auto* old = put(handover, make<ProgressTimer>(make<SpriteFrame>(handover.oldPicture), shape));
        old->setBarGrowth(towards, axes);
        // The progress runs backwards from full to nothing. That is why the table pairs each
        // radial wipe with the opposite shape: a clockwise sector that empties draws back
        // anticlockwise.
        old->setPercentage(100);
        old->run(progressTo(handover.duration, 0));
    }
};

void wipeOutwards(const Handover& handover)
{
    auto* hole = make<DrawNode>();
    const Size size = handover.root.size();
    // The rectangle is centred on the node's own origin, so that scaling opens it from the middle.
    // For a root of 800 by 600 it reaches from -400 to 400 and from -300 to 300, which covers the
    // root at scale 1.
    hole->fillRect({-size.center(), size}, kWhite);
    hole->setPosition(size.center());
    hole->setScale(0);
    hole->run(scaleTo(handover.duration, 1));
    auto* mask = make<ClippingNode>(hole);
    // Inverted, the mask shows the old picture only outside the growing hole.
    mask->setInverted(true);
    mask->addChild(putOldPicture(handover));
    handover.root.addChild(mask, kInFront);
}

// Grids

struct Deform
{
    // More cells give a smoother bend, as the effect moves only their corners. It gets a corner's
    // place at rest and the elapsed share of the time, and returns where the corner stands now.
    int columns;
    int rows;
    GridEffect effect;

    void operator()(const Handover& handover) const
    {
        auto* grid = make<Grid>(columns, rows, handover.root.size());
        put(handover, make<GridNode>(handover.oldPicture, grid))->run(deformGrid(handover.duration, effect));
    }
};

// A share of 1 leaves the corner in place and 0 draws it into the cell's middle, separately for
// each axis.
Grid::Point shrunk(const Grid::Cell& cell, Vec2 corner, Vec2 share)
{
    const Vec2 arm = corner - cell.box.center();
    return {cell.box.center() + Vec2{arm.x * share.x, arm.y * share.y}};
}

/// Cells shrink away as a soft front passes over them in the given direction.
GridEffect fadeCells(Vec2 direction)
{
    return [direction](const Grid& grid, const Grid::Cell& cell, Vec2 corner, float t) {
        constexpr float kFrontWidth = 0.4f;
        const Vec2 middle = cell.box.center() - grid.size().center();
        const float along = middle.x / grid.size().width * direction.x + middle.y / grid.size().height * direction.y;
        // Dividing by the direction's extent brings the distance between 0 and 1 for diagonals
        // too.
        const float distance = 0.5f + along / (std::abs(direction.x) + std::abs(direction.y));
        // The front travels its own width further than the grid, so every cell is whole at t = 0
        // and gone at t = 1. A cell at distance 0.5 starts to shrink at about t = 0.36, has half
        // its size at 0.5 and is gone at about 0.64.
        const float share = std::clamp(1 + (distance - t * (1 + kFrontWidth)) / kFrontWidth, 0.0f, 1.0f);
        // A vertical front keeps the cells' full width, so that rows close like blinds.
        return shrunk(cell, corner, {direction.x == 0 ? 1 : share, share});
    };
}

// The moment depends on the cell's number alone, so its corners agree in every frame and nothing
// has to be stored between calls.
Grid::Point switchCellsOff(const Grid& grid, const Grid::Cell& cell, Vec2 corner, float t)
{
    // A hash gives each cell its moment without drawing on the game's random numbers.
    std::uint32_t hash = static_cast<std::uint32_t>(cell.row * grid.columns() + cell.column + 1) * 2654435761u;
    hash = (hash ^ hash >> 15) * 2246822519u;
    // The upper 16 bits give a moment from 0 to just below 1, so no cell is off at t = 0 and all
    // are at t = 1.
    const float share = t > static_cast<float>(hash >> 16) / (1 << 16) ? 0 : 1;
    return shrunk(cell, corner, {share, share});
}

/// Neighbouring strips leave in opposite directions.
GridEffect splitStrips(Vec2 direction)
{
    return [direction](const Grid& grid, const Grid::Cell& cell, Vec2 corner, float t) {
        // At t = 1 a strip has moved by a whole root's width or height. With three rows and a
        // direction to the left, the outer two go left and the middle one right.
        const float side = (cell.row + cell.column) % 2 == 0 ? t : -t;
        return Grid::Point{corner + grid.size().at(direction) * side};
    };
}

/// The page rolls over a slanted cylinder that crosses it from the right, or from the left when turned backwards.
void turnPage(const Handover& handover)
{
    // Scaled to length 1, so that the products with it below are distances.
    const Vec2 outwards = Vec2(handover.reversed ? -3 : 3, -1) / std::sqrt(10.0f);
    const auto roll = [outwards](const Grid& grid, const Grid::Cell&, Vec2 corner, float t) {
        constexpr float kHalfTurn = std::numbers::pi_v<float>;
        const Size size = grid.size();
        const float radius = size.height / 8;
        // Half the page's extent along the slanted direction, which is how far its outermost
        // corner lies from the middle.
        const float reach = (size.width * std::abs(outwards.x) + size.height * std::abs(outwards.y)) / 2;
        const Vec2 arm = corner - size.center();
        // How far the corner lies past the roll's front line. The line starts at the outermost
        // corner, where nothing is lifted, and ends one radius beyond the opposite one, because
        // the roll bulges up to a radius ahead of it and must clear the page too.
        const float lifted = arm.x * outwards.x + arm.y * outwards.y - mix(reach, -reach - radius, t);
        if (lifted <= 0)
            return Grid::Point{corner};
        // Paper winds around the cylinder for half a turn at most; what is left over runs back
        // flat on top. With a radius of 100, a corner lifted by 400 uses 314 on the roll and ends
        // up 86 behind the line at a height of 200.
        const float angle = std::min(lifted / radius, kHalfTurn);
        const float beyondRoll = radius * std::sin(angle) - (lifted - radius * angle);
        return Grid::Point{corner + outwards * (beyondRoll - lifted), radius * (1 - std::cos(angle))};
    };
    Deform{48, 32, roll}(handover);
}

} // namespace

void choreograph(TransitionKind kind, const Handover& handover)
{
    using enum TransitionKind;
    using Shape = ProgressTimer::Shape;
    constexpr float kLean = 30;
    // Each kind needs its row: an extra one does not compile, but a missing one leaves an entry
    // with an empty function under the kind of value 0.
    const std::pair<TransitionKind, Choreography> table[kTransitionKindCount] = {
        {JumpZoom, jumpZoom},
        {RadialWipeAnticlockwise, Wipe{Shape::Clockwise}},
        {RadialWipeClockwise, Wipe{Shape::Anticlockwise}},
        {HorizontalWipe, Wipe{Shape::Bar, {1, 0}, {1, 0}}},
        {VerticalWipe, Wipe{Shape::Bar, {0, 0}, {0, 1}}},
        {WipeOutwards, wipeOutwards},
        {WipeInwards, Wipe{Shape::Bar, kCenter, {1, 1}}},
        {CrossFade, crossFade},
        {PageTurn, turnPage},
        {TilesToTopRight, Deform{20, 12, fadeCells(kUp + kRight)}},
        {TilesToBottomLeft, Deform{20, 12, fadeCells(kDown + kLeft)}},
        {RowsUpwards, Deform{1, 12, fadeCells(kUp)}},
        {RowsDownwards, Deform{1, 12, fadeCells(kDown)}},
        {TilesOff, Deform{20, 12, switchCellsOff}},
        {SplitRows, Deform{1, 3, splitStrips(kLeft)}},
        {SplitColumns, Deform{3, 1, splitStrips(kDown)}},
        {FadeThroughBlack, fadeThroughBlack},
        {FlipHorizontal, Flip{}},
        {FlipVertical, Flip{.vertical = true}},
        {FlipAngular, Flip{.lean = kLean}},
        {ShrinkGrow, shrinkGrow},
        {RotoZoom, rotoZoom},
        {MoveInFromLeft, Enter{kLeft}},
        {MoveInFromRight, Enter{kRight}},
        {MoveInFromBottom, Enter{kDown}},
        {MoveInFromTop, Enter{kUp}},
        {SlideInFromLeft, Enter{kLeft, true}},
        {SlideInFromRight, Enter{kRight, true}},
        {SlideInFromTop, Enter{kUp, true}},
        {SlideInFromBottom, Enter{kDown, true}},
    };
    for (const auto& [candidate, choreography] : table) {
        if (candidate == kind)
            choreography(handover);
    }
}

} // namespace engine
