#pragma once
// GlWindow: a portrait window with an OpenGL ES 3.0 context, current on the calling thread.
// With SDL's offscreen video driver (SDL_VIDEODRIVER=offscreen) it draws without a display.

#include "engine/platform/draw_surface.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title = "Cooking Runner";
    // Zero: a 9:16 window fit into about 85% of the display's height.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool vsync = true;
    // Called once the window is made, before its GL context: the driver has looked over the
    // processor by then (moving the opening thread to every core in turn, which threads busy
    // on those cores delay), so work started here runs beside the context's making alone.
    std::function<void()> windowMade = nullptr;
};

class GlWindow final : public DrawSurface {
public:
    // Why no window can open here (no display to show it, nor the offscreen driver asked
    // for); empty when one can.
    static std::string MissingDisplay();
    // The window, or nullptr with the reason in `error` (no display, no GLES 3 context).
    static std::unique_ptr<GlWindow> Open(const WindowOptions& options, std::string& error);
    ~GlWindow() override;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Larger than the window on high-DPI screens.
    glm::ivec2 DrawableSize() const override;
    // Of the display the window is on.
    float Dpi() const override;
    void Present() override;
    // The swap waited for at least a quarter of a refresh.
    bool PresentWaited() const override { return m_presentWaited; }
    // Of the display the window opened on; 1/60 s when it does not say.
    double RefreshPeriod() const override { return m_refreshPeriod; }

    // The SDL window, for the platform's event code; the type stays out of this header.
    void* NativeHandle() const { return m_window; }

private:
    GlWindow() = default;

    void* m_window = nullptr;   // SDL_Window
    void* m_context = nullptr;  // SDL_GLContext
    bool m_vsync = false;
    bool m_presentWaited = false;
    double m_refreshPeriod = 1.0 / 60.0;
};

}  // namespace engine
