/*
 * Moves the pieces of two panels between a closed place and one further out. `hang` loads the
 * layout, which `close` and `openOver` need; without it both return at once. The first `hang` that
 * finds the shared list empty measures the places into it, and later curtains reuse them.
 * `forEachPiece` then matches entries to pieces by panel and tag, in the hung layout or in its
 * clone.
 */
#include "screens/map/Curtain.h"

#include "core/math/MathTools.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/UITools.h"
#include "framework/sound/PlaySound.h"

using namespace engine;

namespace {

constexpr const char* kInnerPanel = "Panel_Nei";
constexpr const char* kOuterPanel = "Panel_Wai";
constexpr float kOpenDistance = 1380;
constexpr int kOverPictureZ = 1;
constexpr int kOverSceneZ = 10000;

// The two ranges meet at 0.4 seconds, so no piece of the leading ring starts after one of the
// other. `close` lets the outer ring lead, `openOver` the inner one.
Action* stagger(bool goesFirst)
{
    return delay(goesFirst ? tarv::MathTools::randFloatNum(0.2f, 0.4f) : tarv::MathTools::randFloatNum(0.4f, 0.6f));
}

void showPanels(Widget* root, bool isShown)
{
    for (const char* name : {kInnerPanel, kOuterPanel}) {
        if (Widget* panel = findWidget(root, name))
            panel->setVisible(isShown);
    }
}

} // namespace

std::deque<Curtain::PlaceInfo> Curtain::g_dequeNetImages;

void Curtain::hang(Node* screen)
{
    UITools::addSpriteAndTexture(kSheet);
    m_pCurtainRoot = loadLayout("ui/UINext.csb");
    UITools::removeSpriteAndTexture(kSheet);
    if (!m_pCurtainRoot)
        return;

    screen->addChild(m_pCurtainRoot, kOverPictureZ);
    showPanels(m_pCurtainRoot, false);
    // Measuring has to come before the pieces are moved out, and only once: a second pass would
    // append the same pieces again and spoil the split that `g_nNeiSize` marks.
    if (g_dequeNetImages.empty())
        initPlaceInfo(m_pCurtainRoot);
    forEachPiece(m_pCurtainRoot,
                 [](Node& piece, const PlaceInfo& place, bool) { piece.setPosition(place.m_cOutPosition); });
}

void Curtain::close() const
{
    if (!m_pCurtainRoot)
        return;
    showPanels(m_pCurtainRoot, true);
    forEachPiece(m_pCurtainRoot, [](Node& piece, const PlaceInfo& place, bool isInner) {
        piece.run(sequence(stagger(!isInner), easeElasticOut(moveTo(1, place.m_cPosition), 0.8f)));
    });
}

void Curtain::openOver(Node* scene) const
{
    if (!m_pCurtainRoot)
        return;
    Widget* copy = m_pCurtainRoot->clone();
    scene->addChild(copy, kOverSceneZ);
    playEffect(Sound::CurtainOpen);
    forEachPiece(copy, [](Node& piece, const PlaceInfo& place, bool isInner) {
        piece.setPosition(place.m_cPosition);
        piece.run(sequence(stagger(isInner), moveTo(0.5f, place.m_cOutPosition)));
    });
    copy->run(sequence(delay(1), removeSelf()));
}

void Curtain::initPlaceInfo(Widget* root)
{
    const Vec2 middle = view().visibleRect().center();
    const Vec2 offset = view().windowSize().center() - root->size().center();
    const auto measure = [&](const Widget* panel) {
        for (const Node* piece : panel ? panel->children() : std::vector<Node*>{}) {
            const Vec2 place = piece->position() + offset;
            const float distance = place.distanceTo(middle);
            // With the middle at (640, 360), a piece at (940, 760) is 500 away, its direction is
            // (0.6, 0.8), and its outer place is (1768, 1864). A piece exactly in the middle has
            // no direction and gets a zero vector instead of a division by zero.
            const Vec2 outward = distance > 0 ? (place - middle) / distance : Vec2{};
            g_dequeNetImages.push_back({place + outward * kOpenDistance, place, piece->tag()});
        }
    };
    measure(findWidget(root, kInnerPanel));
    g_nNeiSize = g_dequeNetImages.size();
    measure(findWidget(root, kOuterPanel));
}

void Curtain::forEachPiece(Widget* root, const Visitor& visit)
{
    for (std::size_t i = 0; i < g_dequeNetImages.size(); ++i) {
        const bool isInner = i < g_nNeiSize;
        const Widget* panel = findWidget(root, isInner ? kInnerPanel : kOuterPanel);
        // Found by tag, since the list outlives the curtain it was measured on. Tags must
        // therefore be unique within a panel; an entry without its piece is skipped.
        if (Node* piece = panel ? panel->childByTag(g_dequeNetImages[i].m_nTag) : nullptr)
            visit(*piece, g_dequeNetImages[i], isInner);
    }
}
