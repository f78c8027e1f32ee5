/*
 * Plays the change from one scene to the next inside a node as large as the visible area. begin()
 * adds the live new scene as a clipped window, then hands it to choreograph() with a picture of
 * the old one. A timer of the same length runs beside those actions, and when it ends isOver()
 * turns true.
 */
#include "engine/transitions/Transition.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Snapshot.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/transitions/Handover.h"

namespace engine {

namespace {

/// Shows the visible area of a live scene, on black, wherever this node is put; the scene itself is not touched.
class SceneWindow : public ColorLayer
{
public:
    explicit SceneWindow(Scene& scene) : ColorLayer(kBlack, view().visibleSize()), m_scene(&scene)
    {
        setPlacedByAnchor(true);
        setPosition(size().center());
    }

protected:
    void draw(Renderer& renderer) override
    {
        ColorLayer::draw(renderer);
        renderer.clipToRect({{}, size()}, worldTransform(), 0, [&] {
            // Moves the corner of the visible area to the window's own corner: with an origin of
            // (10, 20), the scene's point (10, 20) is drawn at (0, 0).
            renderer.transformed(worldTransform() * Matrix::translation(-view().visibleOrigin()),
                                 [&] { m_scene->visit(renderer); });
        });
    }

private:
    Ref<Scene> m_scene;
};

} // namespace

Transition::Transition(TransitionKind kind, float duration, bool reversed)
    : m_kind(kind), m_duration(duration), m_reversed(reversed)
{}

void Transition::begin(Scene& outgoing, Scene& incoming)
{
    const Rect visible = view().visibleRect();
    setPosition(visible.origin);
    setSize(visible.size);
    auto* newScene = make<SceneWindow>(incoming);
    addChild(newScene);
    choreograph(m_kind, {*this, snapshot(outgoing, visible, kBlack), *newScene, m_duration, m_reversed});
    run(sequence(delay(m_duration), call([this] { m_over = true; })));
}

} // namespace engine
