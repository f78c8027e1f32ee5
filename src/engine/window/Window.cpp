/*
 * Drives the stage from an SDL window: `run` paces the loop, and `frame` drains the event queue,
 * steps the stage into a draw list and paints that list. The left mouse button acts as a single
 * finger, kept in frame pixels. Motion is only noted while events are read and goes to the stage
 * when the queue is empty, or before the finger lifts. Mouse input and painting both place the
 * picture with `fitFrame`, so a click matches what is drawn under it. Minimising, restoring and
 * the end of `run` go through `setMinimised`, which tells the application of changes only.
 */
#include "engine/window/Window.h"

#include "engine/render/GlContext.h"
#include "engine/render/Painter.h"
#include "engine/scene/Application.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_MENU, Key::Menu},     {SDLK_APPLICATION, Key::Menu},
    {SDLK_AC_BACK, Key::Back},  {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_SELECT, Key::Select}, {SDLK_9, Key::Digit9},
};

// Letters and function keys are mapped by their distance from the first of their range, so `Key`
// must list A to Z and F1 to F12 without gaps: SDLK_c is 2 past SDLK_a and gives the key 2 past
// Key::A.
Key toKey(SDL_Keycode code)
{
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z)
        return after(Key::A, code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return after(Key::F1, code - SDLK_F1);
    const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return named == std::end(kNamedKeys) ? Key::Other : named->second;
}

/// Where the frame lies, as large as fits and centred, on a surface that `measure` gives the size of.
Rect fitFrame(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    measure(window, &width, &height);
    // A side of 0 would scale the frame to nothing and leave `toFramePixel` no area to map from.
    const Size surface(std::max(width, 1), std::max(height, 1));
    const Size frame = view().frameSize();
    // The tighter side decides: a 1280x720 frame on a 1600x720 surface scales by min(1.25, 1) = 1,
    // which leaves 160 free at the left and at the right.
    const Size fitted = frame * std::min(surface.width / frame.width, surface.height / frame.height);
    return {surface.center() - fitted.center(), fitted};
}

} // namespace

std::unique_ptr<Window> Window::open(Application& application, const WindowOptions& options)
{
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A release outside the window must still arrive.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_Window* window = GlContext::openOnScreen(options.title.c_str(), options.width, options.height,
                                                 options.fullscreen, application.contextAttributes());
    if (!window)
        return nullptr;
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();

    SDL_DisplayMode desktop;
    // `desktop` is filled in only if the query returns 0; otherwise the frame keeps the size from
    // the options.
    const bool fillsDesktop =
        options.fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &desktop) == 0;
    view().setFrameSize(fillsDesktop ? Size(desktop.w, desktop.h) : Size(options.width, options.height));
    view().setTitle(options.title);
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<Window>(new Window(application, window));
}

Window::Window(Application& application, SDL_Window* window)
    : m_application(application), m_window(window), m_picture(std::make_unique<DrawList>())
{}

// The context, and so its window, outlives the textures that are released after this.
Window::~Window()
{
    SDL_HideWindow(m_window);
}

void Window::run(const std::function<void()>& beforeFrame)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!stage().isQuitting()) {
        const Clock::time_point now = Clock::now();
        if (beforeFrame)
            beforeFrame();
        // `now` was taken before the host's turn, so the time `beforeFrame` uses counts towards
        // the next frame's elapsed time.
        frame(Seconds(now - std::exchange(previous, now)).count());
        // Counting from when the frame was due keeps oversleeping from adding up; a late frame is not made up for.
        due =
            std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(stage().frameInterval())), Clock::now());
        // With a 16 ms interval, a frame due at 100 that wakes at 103 is followed by one due at
        // 116, not 119. If its work lasts until 130, the next is due at 130 and this does not
        // wait.
        std::this_thread::sleep_until(due);
    }
    // As a phone's application does, the game leaves through the background, which is where it keeps its state.
    setMinimised(true);
}

void Window::frame(float elapsed)
{
    pumpEvents();
    // Events are read first because the restore arrives as one. The elapsed time of a skipped
    // frame is dropped, so the stage does not leap ahead afterwards.
    if (m_minimised || stage().isSuspended())
        return;
    Renderer renderer(*m_picture, view().visibleRect());
    stage().step(elapsed, renderer);
    Painter::paint(*m_picture, viewport(), kBlack);
    SDL_GL_SwapWindow(m_window);
}

void Window::pumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // Several motions in one frame reach the stage as a single move to the latest position.
    deliverMove();
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return stage().quit();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats its key-down event; the stage gets only the first.
        if (!event.key.repeat)
            stage().key(event.type == SDL_KEYDOWN ? KeyPhase::Pressed : KeyPhase::Released,
                        toKey(event.key.keysym.sym));
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(toFramePixel(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            lift(toFramePixel(event.button.x, event.button.y), false);
        return;
    case SDL_MOUSEMOTION:
        if (m_finger) {
            m_finger = toFramePixel(event.motion.x, event.motion.y);
            m_fingerMoved = true;
        }
        return;
    default:
        return;
    }
}

void Window::handleWindowEvent(int change)
{
    // A minimised window can come back maximised. Maximising one that was not minimised changes
    // nothing in `setMinimised`.
    if (change == SDL_WINDOWEVENT_MINIMIZED)
        setMinimised(true);
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        setMinimised(false);
}

void Window::setMinimised(bool minimised)
{
    if (std::exchange(m_minimised, minimised) == minimised)
        return;
    if (minimised) {
        // The touch is cancelled before the application goes to the background, so none stays open
        // there. The default position is never sent, as `lift` does nothing without a finger.
        lift(m_finger.value_or(Vec2{}), true);
        m_application.enterBackground();
    } else {
        m_application.enterForeground();
    }
}

void Window::press(Vec2 pixel)
{
    // A finger that is still down is cancelled first, so the stage never has two touches open.
    lift(pixel, true);
    m_finger = pixel;
    stage().touch(TouchPhase::Began, pixel);
}

void Window::deliverMove()
{
    if (std::exchange(m_fingerMoved, false) && m_finger)
        stage().touch(TouchPhase::Moved, *m_finger);
}

void Window::lift(Vec2 pixel, bool cancelled)
{
    // A pending move goes out while the finger is still set, ahead of the end of the touch.
    deliverMove();
    if (std::exchange(m_finger, std::nullopt))
        stage().touch(cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, pixel);
}

Vec2 Window::toFramePixel(int x, int y) const
{
    // SDL reports the mouse in window units, which can differ from drawable pixels on high-density
    // screens, hence the other measure than in `viewport`.
    return Matrix::between(fitFrame(m_window, SDL_GetWindowSize), {{}, view().frameSize()}).apply(Vec2(x, y));
}

Viewport Window::viewport() const
{
    const Rect frame = fitFrame(m_window, SDL_GL_GetDrawableSize);
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(frame.left()), whole(frame.bottom()), whole(frame.size.width), whole(frame.size.height)};
}

} // namespace engine
