#pragma once
// WebCanvas: the page's canvas with a WebGL 2 context, which the renderer sees as OpenGL ES 3.0,
// current for the whole run. Its drawing buffer follows the canvas's size on the page at the
// device's pixel ratio, refitted whenever the page is resized or turned, so the picture is
// sharp on a phone's dense screen; but never at more than one drawing pixel per pixel of the
// game's logical screen, which a phone at 3x would otherwise pay for in every frame. The browser may take the context away (a phone putting the
// page in the background, a GPU reset) and give it back later with every GL object gone: the
// canvas asks for it back and tells its listener both times.

#include "engine/platform/draw_surface.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class WebCanvas final : public DrawSurface {
public:
    // True on a page with an element of the CSS selector (for example "#canvas"); false under node.
    static bool OnPage(const std::string& selector);
    // The page's canvas of the selector for a game of the logical screen size, or nullptr with
    // the reason (no such canvas, no WebGL 2).
    static std::unique_ptr<WebCanvas> Open(const std::string& selector, glm::ivec2 logicalScreen, std::string& error);
    ~WebCanvas() override;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    const std::string& Selector() const { return m_selector; }
    // The canvas's place in the page's viewport in CSS pixels, the units of pointer positions.
    struct CssRect {
        glm::vec2 origin;
        glm::vec2 size;
    };
    CssRect PlaceOnPage() const;
    // Sets the drawing buffer to the CSS size times the (capped) pixel ratio when that changed.
    void FitToPage();

    glm::ivec2 DrawableSize() const override;
    // A CSS pixel is a hundred-and-sixtieth of an inch on a touch screen (a phone's), a
    // ninety-sixth on a desktop's; in drawing-buffer pixels that is times the drawn pixel ratio.
    float Dpi() const override;
    // The browser shows the frame when the frame's callback returns.
    void Present() override {}
    // The page's env(safe-area-inset-*) in drawing-buffer pixels.
    SafeAreaInsets SafeArea() const override;
    // The browser paces frames to the display (requestAnimationFrame).
    bool PresentWaited() const override { return true; }
    double RefreshPeriod() const override { return 1.0 / 60.0; }

    // True from the moment the browser takes the context away until it gives it back.
    bool ContextLost() const;
    // Called with true when the context is lost, with false when it is back and current again.
    void SetContextListener(std::function<void(bool lost)> listener) { m_contextListener = std::move(listener); }
    // What the browser's callbacks report.
    void ContextChanged(bool lost);

private:
    WebCanvas(std::string selector, int context, glm::ivec2 logicalScreen, bool touchScreen)
        : m_selector(std::move(selector)), m_context(context), m_logicalScreen(logicalScreen), m_touchScreen(touchScreen) {}

    std::string m_selector;
    int m_context;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    glm::ivec2 m_logicalScreen;
    bool m_touchScreen;
    float m_pixelRatio = 1.0f;  // drawing-buffer pixels per CSS pixel
    std::function<void(bool lost)> m_contextListener;
};

}  // namespace engine
