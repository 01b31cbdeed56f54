#include "engine/platform/web_canvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTouchCssPixelsPerInch = 160.0f;
constexpr float kDesktopCssPixelsPerInch = 96.0f;

EM_JS(int, HasElement, (const char* selector), {
    return typeof document !== 'undefined' && document.querySelector(UTF8ToString(selector)) !== null;
});

// Left, top, width and height of the element's box in the viewport, into `rect`.
EM_JS(void, GetClientRect, (const char* selector, double* rect), {
    const box = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
    HEAPF64.set([box.left, box.top, box.width, box.height], rect >> 3);
});

EM_JS(int, PrimaryPointerIsCoarse, (), { return matchMedia('(pointer: coarse)').matches; });

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* canvas) {
    static_cast<WebCanvas*>(canvas)->FitToPage();
    return EM_FALSE;
}

}  // namespace

bool WebCanvas::OnPage(const std::string& selector) { return HasElement(selector.c_str()); }

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string& error) {
    if (!OnPage(selector)) {
        error = "no page with the canvas " + selector + " to draw on";
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    if (context <= 0) {
        error = "this browser gives the canvas " + selector + " no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context), PrimaryPointerIsCoarse()));
    canvas->FitToPage();
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, canvas.get(), EM_FALSE, OnResize);
    return canvas;
}

WebCanvas::~WebCanvas() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_webgl_destroy_context(m_context);
}

WebCanvas::CssRect WebCanvas::PlaceOnPage() const {
    double rect[4] = {};
    GetClientRect(m_selector.c_str(), rect);
    return {{static_cast<float>(rect[0]), static_cast<float>(rect[1])}, {static_cast<float>(rect[2]), static_cast<float>(rect[3])}};
}

void WebCanvas::FitToPage() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(m_selector.c_str(), &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    const glm::ivec2 size(std::max(1L, std::lround(width * ratio)), std::max(1L, std::lround(height * ratio)));
    if (size != DrawableSize()) emscripten_set_canvas_element_size(m_selector.c_str(), size.x, size.y);
}

glm::ivec2 WebCanvas::DrawableSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(m_selector.c_str(), &width, &height);
    return {width, height};
}

float WebCanvas::Dpi() const {
    const float perCssPixel = m_touchScreen ? kTouchCssPixelsPerInch : kDesktopCssPixelsPerInch;
    return perCssPixel * static_cast<float>(emscripten_get_device_pixel_ratio());
}

}  // namespace engine
