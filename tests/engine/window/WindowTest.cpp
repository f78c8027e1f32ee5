/*
 * Opens an SDL window without a screen, queues SDL events and checks what reaches the scene and
 * the application. The fixture is the application itself, so changes between background and
 * foreground land in the same string as the touches, and their order can be compared. Queued
 * events are handled when the window runs its next frame, which the tests trigger one at a time or
 * through its loop.
 */
#include "engine/window/Window.h"

#include "engine/scene/Application.h"
#include "support/DrawnScene.h"

#include <GLES2/gl2.h>
#include <SDL.h>

using namespace engine;

namespace {

class DesktopWindow : public DrawnScene, public Application
{
protected:
    ContextAttributes contextAttributes() const override { return {}; }
    bool launch() override { return true; }
    void enterBackground() override { events += "background "; }
    void enterForeground() override { events += "foreground "; }

    void open()
    {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = Window::open(*this, {.width = 400, .height = 200});
        ASSERT_TRUE(window);
        scene->setTouchListener([this](TouchPhase phase, const Touches& touches) {
            const Vec2 at = touches.front().location;
            // The phase serves as an index, and rounded coordinates keep the expected strings
            // exact.
            events += std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(phase)];
            events += "(" + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) + ") ";
        });
    }

    // SDL copies each event into its queue, so the local list may go once the frame has run. The
    // zero means that no time passes.
    std::string frameWith(std::vector<SDL_Event> waiting)
    {
        for (SDL_Event& event : waiting)
            SDL_PushEvent(&event);
        window->frame(0);
        return std::exchange(events, {});
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event change(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    std::unique_ptr<Window> window;
};

// SDL counts y from the top, the scene from the bottom: 20 becomes 200 - 20 = 180. Motion without
// the left button is not a touch, and of two motions in one frame just the last is passed on. A
// release outside the window still ends the touch.
TEST_F(DesktopWindow, TheLeftButtonIsTheFinger)
{
    open();
    EXPECT_EQ(frameWith({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), motion(6, 6)}), "");
    EXPECT_EQ(frameWith({button(SDL_MOUSEBUTTONDOWN, 10, 20), motion(11, 20), motion(30, 20)}),
              "began(10,180) moved(30,180) ");
    EXPECT_EQ(frameWith({}), "");
    EXPECT_EQ(frameWith({button(SDL_MOUSEBUTTONUP, -40, 20), motion(1, 1)}), "ended(-40,180) ");
}

// The window grows to 800 x 600, where the 400 x 200 picture fits at twice its size: 800 x 400,
// with a band of 100 above and below. A click at (200, 100) is on the picture's upper edge, so it
// arrives as (100, 200).
TEST_F(DesktopWindow, ResizingScalesThePictureAndThePointer)
{
    open();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
    EXPECT_EQ(frameWith({button(SDL_MOUSEBUTTONDOWN, 200, 100)}), "began(100,200) ");
    EXPECT_EQ(view().frameSize(), Size(400, 200));
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_THAT(viewport, testing::ElementsAre(0, 100, 800, 400));
}

// Restoring a window that was not minimised says nothing, and neither does minimising it twice.
// The held touch is cancelled before the application goes to the background, and no frame is
// counted there. Maximising and restoring together bring a single return.
TEST_F(DesktopWindow, MinimisingAndRestoringComeInPairsAndCancelATouch)
{
    open();
    EXPECT_EQ(frameWith({change(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, 0, 0)}), "began(0,200) ");
    const auto framesBefore = stage().frameCount();
    EXPECT_EQ(frameWith({change(SDL_WINDOWEVENT_MINIMIZED), change(SDL_WINDOWEVENT_MINIMIZED)}),
              "cancelled(0,200) background ");
    EXPECT_EQ(stage().frameCount(), framesBefore);
    EXPECT_EQ(frameWith({change(SDL_WINDOWEVENT_MAXIMIZED), change(SDL_WINDOWEVENT_RESTORED)}), "foreground ");
}

TEST_F(DesktopWindow, KeysArriveOnceAndClosingEndsTheLoopInTheBackground)
{
    open();
    std::vector<Key> keys;
    scene->setKeyListener([&](KeyPhase, Key key) { keys.push_back(key); });
    const auto press = [](SDL_Keycode code, Uint8 repeat = 0) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
    };
    // The second Escape is a repeat from a held key and is dropped. Tab has no key of its own here
    // and arrives as Other.
    frameWith({press(SDLK_ESCAPE), press(SDLK_ESCAPE, 1), press(SDLK_F12), press(SDLK_z), press(SDLK_TAB)});
    EXPECT_THAT(keys, testing::ElementsAre(Key::Escape, Key::F12, Key::Z, Key::Other));

    int frames = 0;
    window->run([&] {
        // The quit event is queued during the third frame, and the loop must end without starting
        // a fourth.
        if (SDL_Event quit{.type = SDL_QUIT}; ++frames == 3)
            SDL_PushEvent(&quit);
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(events, "background ") << "the game leaves as from a phone, through the background";
}

TEST_F(DesktopWindow, WithoutADisplaySaysSoInOneLine)
{
    // With the driver variable gone as well, SDL has to look for a real display. Other tests are
    // not affected, since they set the driver again when they open their window.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Window::open(*this, {}));
    // The pattern must match the whole output and allows a line break only at its end, so a second
    // line of messages would fail the test.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

} // namespace
