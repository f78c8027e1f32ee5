#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Input.h"

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;
class Transition;

/// The stack of scenes, of which the top one is shown, and the frame that drives it.
/// A change of scene takes effect at the end of the frame.
class Stage
{
public:
    /// The scene on stage now; null before the first frame.
    Scene* scene() const;
    /// Puts a scene in place of the top one, or starts with it.
    void replaceScene(Scene* scene, Transition* transition = nullptr);
    /// While a transition plays, the scene hears no new touches and no keys.
    bool isInTransition() const;
    /// The covered scene leaves the stage but keeps its actions.
    void pushScene(Scene* scene);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    /// Drops every stacked scene but the top one.
    void dropCoveredScenes();

    /// A scene of the host's own, such as an alert. It is drawn over the game's scene, outlasts a change of scene, and
    /// the newest one takes all input. These two take effect at once.
    void addOverlay(Scene* overlay);
    void removeOverlay(Scene* overlay);
    const std::vector<Ref<Scene>>& overlays() const { return m_overlays; }
    /// The scene that takes input: the newest overlay, else the game's.
    Scene* frontScene() const;

    /// Hosts hand over input between frames. Points are in frame pixels from the top left.
    void touch(TouchPhase phase, Vec2 pixel, int id = 0);
    void key(KeyPhase phase, Key key);

    /// One frame: actions and schedules, the change of scene, drawing, and the release of autoreleased objects.
    void step(float elapsed, Renderer& renderer);
    /// The same with nothing rasterised.
    void step(float elapsed);
    /// Traverses what is shown now.
    void draw(Renderer& renderer);
    std::uint64_t frameCount() const { return m_frameCount; }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// While suspended a step does nothing; in the first one afterwards no time has passed.
    void suspend() { m_suspended = true; }
    void resume();
    bool isSuspended() const { return m_suspended; }

    /// Asks the host to end its loop.
    void quit() { m_quitting = true; }
    bool isQuitting() const { return m_quitting; }
    /// Takes every scene off the stage and lets go of it.
    void clear();

private:
    void retire(std::size_t first, std::size_t end);
    void changeScene();
    void endTransition();
    Touch track(TouchPhase phase, Vec2 location, int id);

    std::vector<Ref<Scene>> m_stack;
    std::vector<Ref<Scene>> m_retired;
    Ref<Scene> m_scene;
    std::vector<Ref<Scene>> m_overlays;
    /// The overlay that the fingers came down on, if any.
    Ref<Scene> m_touchedOverlay;
    Ref<Transition> m_nextTransition;
    Ref<Transition> m_transition;
    Touches m_fingers;
    std::uint64_t m_frameCount = 0;
    float m_frameInterval = 1.0f / 60;
    bool m_suspended = false;
    bool m_justResumed = false;
    bool m_quitting = false;
};

Stage& stage();

} // namespace engine
