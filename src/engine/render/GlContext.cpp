/*
 * Creates the process's OpenGL ES 2 context through SDL, either on a visible window or on a hidden
 * one with the offscreen driver. Both ways go through `createContext`, which records the context
 * for `exists` and sets the GL state that later uploads count on. `require` does nothing once a
 * context exists and otherwise makes a hidden one, so `openOnScreen` has to come first if a window
 * is wanted.
 */
#include "engine/render/GlContext.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

SDL_GLContext g_context = nullptr;
bool g_onScreen = false;

void request(const ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

SDL_Window* createContext(const char* title, int width, int height, Uint32 flags, const ContextAttributes& attributes)
{
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    request(attributes);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    g_context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A null window ends here too. The error is logged before the window is destroyed, as a
    // further SDL call may replace it.
    if (!g_context) {
        log("OpenGL ES 2 is not available: %s", SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        return nullptr;
    }
    glDisable(GL_DITHER);
    // Rows are uploaded without padding: three RGB888 pixels take 9 bytes, where the default
    // alignment of 4 would make GL step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return window;
}

/// Without a display SDL falls back on a driver that shows nothing, which will do only if it was asked for. It is not
/// even tried when none is named, since its drivers would add complaints of their own.
bool connectToDisplay()
{
    const bool driverWasNamed = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasNamed && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driverWasNamed || (driver != "offscreen" && driver != "dummy");
}

} // namespace

SDL_Window* GlContext::openOnScreen(const char* title, int width, int height, bool fullscreen,
                                    const ContextAttributes& attributes)
{
    if (!connectToDisplay()) {
        log("There is no display to open a window on; start the game from a graphical session.");
        return nullptr;
    }
    const Uint32 mode = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    SDL_Window* window = createContext(title, width, height, mode | SDL_WINDOW_ALLOW_HIGHDPI, attributes);
    g_onScreen = window != nullptr;
    return window;
}

void GlContext::require()
{
    if (g_context)
        return;
    // The override priority outranks a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events off screen, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        log("Nothing can be drawn off screen: %s", SDL_GetError());
    else if (createContext("", 1, 1, SDL_WINDOW_HIDDEN, {}))
        return;
    // Both failures end here, each already logged: a missing video driver above, a missing window
    // or context in `createContext`.
    std::exit(EXIT_FAILURE);
}

bool GlContext::exists()
{
    return g_context != nullptr;
}

bool GlContext::isOnScreen()
{
    return g_onScreen;
}

} // namespace engine
