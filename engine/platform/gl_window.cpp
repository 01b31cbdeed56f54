/*
 * Builds a window in a fixed order: video subsystem, GL attributes, SDL window, context, swap
 * interval, refresh rate. Each step relies on the ones before it, and a failed init, window or
 * context ends Open with the reason in `error`. The destructor undoes the same chain backwards,
 * for a half-built window too. Present times each swap against the refresh period Open stored,
 * which is how the frame loop learns whether the display paced it.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace engine {

namespace {

constexpr float kDisplayShare = 0.85f;
constexpr int kFallbackHeight = 1280;

SDL_Window* AsWindow(void* handle) { return static_cast<SDL_Window*>(handle); }

// 9:16 inside the given share of the display's usable height.
glm::ivec2 DefaultSize() {
    SDL_Rect bounds{};
    int height = kFallbackHeight;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.h > 0)
        height = static_cast<int>(static_cast<float>(bounds.h) * kDisplayShare);
    // At least 160 high, so the width never falls below 90 on a tiny display.
    height = std::max(height, 160);
    // Multiplied before dividing, as 9 / 16 alone is zero in integers: a usable height of 1080
    // gives 918, then 516 wide.
    return {height * 9 / 16, height};
}

}  // namespace

std::string GlWindow::MissingDisplay() {
    // A variable that is set but empty counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return {};
    return "no display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset)";
}

std::unique_ptr<GlWindow> GlWindow::Open(const WindowOptions& options, std::string& error) {
    // SDL unloads the EGL loader whenever its video system stops, and the loader then unloads
    // Mesa's driver with its process-wide state; loaded once, it stays for the process.
    static void* const eglLoader = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NODELETE);
    (void)eglLoader;
    // The program handles its own quit signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these when it creates the window and context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // Both sides must be positive; a width without a height falls back to the default size.
    glm::ivec2 size = options.width > 0 && options.height > 0 ? glm::ivec2(options.width, options.height)
                                                               : DefaultSize();
    glm::ivec2 place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made the display's size where it is: without a window manager nothing else resizes it.
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            size = {bounds.w, bounds.h};
            place = {bounds.x, bounds.y};
        }
    }

    // Made before the SDL window so that its destructor balances SDL_InitSubSystem on the failing
    // returns below.
    std::unique_ptr<GlWindow> window(new GlWindow());
    window->m_window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, size.x, size.y, flags);
    if (!window->m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Runs on this thread, so the context waits until the callback returns.
    if (options.windowMade) options.windowMade();
    window->m_context = SDL_GL_CreateContext(AsWindow(window->m_window));
    if (!window->m_context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(AsWindow(window->m_window), static_cast<SDL_GLContext>(window->m_context));
    // Needs the current context. A refused interval leaves m_vsync false, and Present then never
    // reports a wait.
    window->m_vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->m_vsync) SDL_GL_SetSwapInterval(0);
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(AsWindow(window->m_window));
    // A refresh rate of 0 means unspecified; the default period stays.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        window->m_refreshPeriod = 1.0 / mode.refresh_rate;
    return window;
}

// The context goes before its window, and both before the video system that owns them. Either may
// be null after a failed Open.
GlWindow::~GlWindow() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(AsWindow(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GlWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(AsWindow(m_window), &width, &height);
    return {width, height};
}

float GlWindow::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(AsWindow(m_window));
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0.0f;
    return dpi;
}

void GlWindow::Present() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    SDL_GL_SwapWindow(AsWindow(m_window));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // At 60 Hz the threshold is about 4.2 ms. Without vsync a slow swap proves nothing about the
    // display, so time alone is not enough.
    m_presentWaited = m_vsync && seconds >= m_refreshPeriod / 4.0;
}

}  // namespace engine
