/*
 * Keeps a stack of scenes and brings what is shown into line with it once per step. Pushes, pops
 * and replacements only edit the stack and set dropped scenes aside in m_retired; changeScene(),
 * which step() runs after actions and schedules and before drawing, then compares the top of the
 * stack with m_scene and makes the enter, leave and clean-up calls. Overlays bypass the stack and
 * enter and leave at once. Until the next step, m_scene, which gets the input when there is no
 * overlay, may differ from the top of the stack.
 */
#include "engine/scene/Stage.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"
#include "engine/transitions/Transition.h"

#include <algorithm>
#include <limits>

namespace engine {

Scene* Stage::scene() const
{
    return m_scene;
}

void Stage::replaceScene(Scene* scene, Transition* transition)
{
    if (!m_stack.empty())
        retire(m_stack.size() - 1, m_stack.size());
    pushScene(scene);
    m_nextTransition = transition;
}

bool Stage::isInTransition() const
{
    return m_transition != nullptr;
}

void Stage::pushScene(Scene* scene)
{
    m_stack.emplace_back(scene);
}

void Stage::popScene()
{
    if (m_stack.size() > 1)
        retire(m_stack.size() - 1, m_stack.size());
}

void Stage::popToRootScene()
{
    if (m_stack.size() > 1)
        retire(1, m_stack.size());
}

void Stage::dropCoveredScenes()
{
    if (m_stack.size() > 1)
        retire(0, m_stack.size() - 1);
}

void Stage::addOverlay(Scene* overlay)
{
    m_overlays.emplace_back(overlay);
    overlay->enterStage();
}

void Stage::removeOverlay(Scene* overlay)
{
    const auto found = std::ranges::find(m_overlays, overlay, &Ref<Scene>::get);
    if (found == m_overlays.end())
        return;

    // It lives to the end of the frame, so that it may remove itself.
    overlay->retain();
    overlay->autorelease();
    // Erased before leaveStage(), so that frontScene() no longer names it while it leaves.
    m_overlays.erase(found);
    overlay->leaveStage();
    overlay->cleanUp();
}

Scene* Stage::frontScene() const
{
    return m_overlays.empty() ? m_scene : m_overlays.back();
}

void Stage::touch(TouchPhase phase, Vec2 pixel, int id)
{
    // A finger is tracked only from an accepted Began. One that came down during a transition
    // stays ignored until it is put down again, even if the transition ends meanwhile.
    if (phase != TouchPhase::Began && std::ranges::find(m_fingers, id, &Touch::id) == m_fingers.end())
        return;
    if (phase == TouchPhase::Began && m_transition && m_overlays.empty())
        return;
    // The first finger down picks the target for all that join it. This has to precede track(),
    // which adds the finger to m_fingers.
    if (m_fingers.empty())
        m_touchedOverlay = m_overlays.empty() ? nullptr : frontScene();
    const Touch touch = track(phase, view().toWorld(pixel), id);

    // A touch ends where it began; if an overlay has come or gone meanwhile, as a cancel.
    const Scene* scene = m_touchedOverlay ? m_touchedOverlay : m_scene;
    if (phase == TouchPhase::Ended && scene != frontScene())
        phase = TouchPhase::Cancelled;
    // A copy, since a listener may replace itself.
    if (const auto listener = scene && !m_suspended ? scene->touchListener() : nullptr)
        listener(phase, {touch});
}

void Stage::key(KeyPhase phase, Key key)
{
    if (m_transition && m_overlays.empty())
        return;
    if (const auto listener = frontScene() && !m_suspended ? frontScene()->keyListener() : nullptr)
        listener(phase, key);
}

void Stage::step(float elapsed)
{
    Renderer traversal;
    step(elapsed, traversal);
}

void Stage::step(float elapsed, Renderer& renderer)
{
    if (m_suspended)
        return;
    // Reading the flag also clears it, so only one step gets zero time.
    if (std::exchange(m_justResumed, false))
        elapsed = 0;

    HttpClient::shared().poll();
    Audio::shared().poll();
    actionRunner().step(elapsed);
    scheduler().step(elapsed);
    changeScene();
    draw(renderer);
    // Last, so that objects autoreleased during the frame, such as an overlay that removed itself,
    // outlive the drawing.
    drainAutoreleasePool();
    ++m_frameCount;
}

void Stage::draw(Renderer& renderer)
{
    if (m_transition)
        m_transition->visit(renderer);
    else if (m_scene)
        m_scene->visit(renderer);
    // Above every global z of the scene.
    for (Scene* overlay : m_overlays)
        renderer.group(std::numeric_limits<float>::max(), [&] { overlay->visit(renderer); });
}

void Stage::resume()
{
    // With a plain assignment, a second resume() before the next step would clear the flag, since
    // m_suspended is false by then.
    m_justResumed |= std::exchange(m_suspended, false);
}

void Stage::clear()
{
    while (!m_overlays.empty())
        removeOverlay(m_overlays.back());
    m_touchedOverlay = nullptr;
    // With the stack empty, changeScene() finds no next scene, so it ends a running transition and
    // drops a waiting one.
    retire(0, m_stack.size());
    changeScene();
    drainAutoreleasePool();
}

// Moves the stack entries from first up to, but not including, end: with four scenes, retire(1, 4)
// leaves the root. They are copied to m_retired before the erase, so a reference is held until
// changeScene() has cleaned them up.
void Stage::retire(std::size_t first, std::size_t end)
{
    const auto from = m_stack.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = m_stack.begin() + static_cast<std::ptrdiff_t>(end);
    m_retired.insert(m_retired.end(), from, to);
    m_stack.erase(from, to);
}

void Stage::changeScene()
{
    const Ref<Scene> next = m_stack.empty() ? nullptr : m_stack.back().get();
    const bool changes = next != m_scene;
    // A further change cuts a running transition short.
    if (m_transition && (changes || m_transition->isOver()))
        endTransition();
    // Taken out even if it cannot play, so that it does not wait for a later change. The first
    // scene of a run has none to replace and appears without one.
    if (const Ref<Transition> transition = std::exchange(m_nextTransition, {});
        transition && changes && m_scene && next) {
        m_transition = transition;
        transition->begin(*m_scene, *next);
        transition->enterStage();
    }
    if (changes && m_scene)
        m_scene->leaveStage();
    // A scene dropped and pushed again before this step is next as well, and must not be cleaned
    // up. The list is emptied first, so that a cleanUp() which retires more scenes does not alter
    // the one being walked.
    for (Scene* retired : std::exchange(m_retired, {})) {
        if (retired != next) {
            retired->setPaused(false);
            retired->cleanUp();
        }
    }
    // Set between the two calls, so that scene() gives the old scene during leaveStage() and the
    // new one during enterStage().
    m_scene = next;
    if (changes && next)
        next->enterStage();
}

void Stage::endTransition()
{
    m_transition->leaveStage();
    m_transition->cleanUp();
    m_transition = nullptr;
}

// Gives the touch its present, previous and first location. A finger down at x = 10 that moves to
// 15 and then 30 yields 30, 15 and 10. Ended and Cancelled forget the finger, and a Began for a
// known id starts afresh.
Touch Stage::track(TouchPhase phase, Vec2 location, int id)
{
    Touch touch{id, location, location, location};
    if (const auto known = std::ranges::find(m_fingers, id, &Touch::id); known != m_fingers.end()) {
        if (phase != TouchPhase::Began)
            touch = {id, location, known->location, known->start};
        m_fingers.erase(known);
    }
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        m_fingers.push_back(touch);
    return touch;
}

Stage& stage()
{
    // Never deleted, so no destructor runs at exit.
    static auto* instance = new Stage;
    return *instance;
}

} // namespace engine
