#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;
struct DrawList;
struct Viewport;

struct WindowOptions
{
    std::string title;
    /// In pixels. It becomes the view's frame size for the whole run; resizing the window only scales the picture.
    int width = 1280;
    int height = 720;
    /// Fills the desktop, whose size is then the frame size.
    bool fullscreen = false;
};

/// The desktop window: it shows the stage, turns the mouse into a finger, and tells the application when it is
/// minimised and restored. A host opens it, launches the application and calls `run`.
class Window
{
public:
    /// Null, after one log line that says why, when there is no display or no GL. Once in a process.
    static std::unique_ptr<Window> open(Application& application, const WindowOptions& options);
    ~Window();

    /// Runs frames, no faster than the stage's frame interval, until the window is closed or the stage quits; then
    /// the application goes to the background, unless it is there already. `beforeFrame` is the host's turn in each.
    void run(const std::function<void()>& beforeFrame = {});
    /// One frame of `run`: waiting events, a step of the stage, and its picture on screen.
    void frame(float elapsed);

private:
    Window(Application& application, SDL_Window* window);

    void pumpEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int change);
    void setMinimised(bool minimised);
    void press(Vec2 pixel);
    void deliverMove();
    void lift(Vec2 pixel, bool cancelled);
    Vec2 toFramePixel(int x, int y) const;
    Viewport viewport() const;

    Application& m_application;
    SDL_Window* m_window;
    std::unique_ptr<DrawList> m_picture;
    /// Where the finger is, while it is down.
    std::optional<Vec2> m_finger;
    bool m_fingerMoved = false;
    bool m_minimised = false;
};

} // namespace engine
