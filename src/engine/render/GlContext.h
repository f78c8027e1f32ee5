#pragma once

struct SDL_Window;

namespace engine {

struct ContextAttributes;

/// The one OpenGL ES 2 context of the process. It lasts to the end, as the textures and programs in the caches do.
class GlContext
{
public:
    /// Makes the context on a new window. Null, and one log line that says why, if there is no display or no GL.
    static SDL_Window* openOnScreen(const char* title, int width, int height, bool fullscreen,
                                    const ContextAttributes& attributes);
    /// Makes a context that needs no display, unless there is one already. Without GL it says so and ends the process.
    static void require();

    static bool exists();
    static bool isOnScreen();
};

} // namespace engine
