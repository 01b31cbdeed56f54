/*
 * Opens a WebGL 2 context on an element of the page, keeps its drawing buffer fitted to the
 * element's CSS size, and passes the loss and return of the context on to one listener. Open
 * checks the selector, creates the context and makes it current, fits the buffer once and then
 * registers the browser callbacks, which carry a raw WebCanvas pointer. The destructor withdraws
 * them before it destroys the context. FitToPage stores the pixel ratio that SafeArea and Dpi
 * multiply by, so both follow the last fit.
 */
#include "engine/platform/web_canvas.h"

#include "engine/core/log.h"
#include "engine/platform/letterbox.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTouchCssPixelsPerInch = 160.0f;
constexpr float kDesktopCssPixelsPerInch = 96.0f;

// The typeof test comes first: where there is no document at all, naming it directly would throw.
EM_JS(int, HasElement, (const char* selector), {
    return typeof document !== 'undefined' && document.querySelector(UTF8ToString(selector)) !== null;
});

// Left, top, width and height of the element's box in the viewport, into `rect`.
EM_JS(void, GetClientRect, (const char* selector, double* rect), {
    const box = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
    HEAPF64.set([box.left, box.top, box.width, box.height], rect >> 3);
});

// The page's safe-area insets (left, top, right, bottom) in CSS pixels, from the probe element
// whose padding is env(safe-area-inset-*); all 0 on a page without it.
EM_JS(void, GetSafeAreaInsets, (double* insets), {
    const probe = document.getElementById('safe-area');
    const style = probe ? getComputedStyle(probe) : null;
    const side = (name) => (style ? parseFloat(style[name]) || 0 : 0);
    HEAPF64.set([side('paddingLeft'), side('paddingTop'), side('paddingRight'), side('paddingBottom')], insets >> 3);
});

// Asked once, in Open; the answer stays in m_touchScreen for the canvas's life.
EM_JS(int, PrimaryPointerIsCoarse, (), { return matchMedia('(pointer: coarse)').matches; });

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* canvas) {
    static_cast<WebCanvas*>(canvas)->FitToPage();
    return EM_FALSE;
}

// Prevents the default: the browser may then give the context back.
EM_BOOL OnContextLost(int, const void*, void* canvas) {
    static_cast<WebCanvas*>(canvas)->ContextChanged(true);
    return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void* canvas) {
    static_cast<WebCanvas*>(canvas)->ContextChanged(false);
    return EM_FALSE;
}

// The canvas's events to `canvas`; nullptr: nowhere any more.
void ListenForChanges(const char* selector, WebCanvas* canvas) {
    // A null callback removes the handler set earlier on the same target, so the same three calls
    // set up and tear down. Resize is heard on the window, since browsers do not send it to
    // elements.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, canvas, EM_FALSE, canvas ? OnResize : nullptr);
    emscripten_set_webglcontextlost_callback(selector, canvas, EM_FALSE, canvas ? OnContextLost : nullptr);
    emscripten_set_webglcontextrestored_callback(selector, canvas, EM_FALSE, canvas ? OnContextRestored : nullptr);
}

}  // namespace

bool WebCanvas::OnPage(const std::string& selector) { return HasElement(selector.c_str()); }

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, glm::ivec2 logicalScreen, std::string& error) {
    if (!OnPage(selector)) {
        error = "no page with the canvas " + selector + " to draw on";
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without alpha the browser treats the canvas as opaque, so alpha values left in the buffer do
    // not let the page show through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Valid handles are positive; zero or a negative result code means that creation failed.
    if (context <= 0) {
        error = "this browser gives the canvas " + selector + " no WebGL 2 context";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context), logicalScreen, PrimaryPointerIsCoarse()));
    canvas->FitToPage();
    // The callbacks keep this raw address. It holds when the unique_ptr is moved, because the
    // object itself stays where it is on the heap.
    ListenForChanges(selector.c_str(), canvas.get());
    return canvas;
}

WebCanvas::~WebCanvas() {
    ListenForChanges(m_selector.c_str(), nullptr);
    emscripten_webgl_destroy_context(m_context);
}

bool WebCanvas::ContextLost() const { return emscripten_is_webgl_context_lost(m_context); }

void WebCanvas::ContextChanged(bool lost) {
    if (lost) {
        Log::Warning("The canvas {0} lost its WebGL context; the game waits until the browser gives it back", m_selector);
    } else {
        // Made current before the listener runs, so that the listener can already make GL calls.
        emscripten_webgl_make_context_current(m_context);
        Log::Info("The canvas {0} has its WebGL context back", m_selector);
    }
    if (m_contextListener) m_contextListener(lost);
}

// Measured anew at each call, because scrolling moves the box within the viewport.
WebCanvas::CssRect WebCanvas::PlaceOnPage() const {
    double rect[4] = {};
    GetClientRect(m_selector.c_str(), rect);
    return {{static_cast<float>(rect[0]), static_cast<float>(rect[1])}, {static_cast<float>(rect[2]), static_cast<float>(rect[3])}};
}

void WebCanvas::FitToPage() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(m_selector.c_str(), &width, &height);
    m_pixelRatio = Letterbox::CappedPixelRatio(m_logicalScreen, {static_cast<float>(width), static_cast<float>(height)},
                                               static_cast<float>(emscripten_get_device_pixel_ratio()));
    const double ratio = m_pixelRatio;
    // At least 1 x 1, even for a canvas collapsed to nothing on the page. With a capped ratio of
    // 2, 390.5 x 844 CSS pixels become 781 x 1688.
    const glm::ivec2 size(std::max(1L, std::lround(width * ratio)), std::max(1L, std::lround(height * ratio)));
    // Setting a canvas's size clears its drawing buffer even if the size stays the same, so an
    // unchanged size is left alone.
    if (size != DrawableSize()) emscripten_set_canvas_element_size(m_selector.c_str(), size.x, size.y);
}

glm::ivec2 WebCanvas::DrawableSize() const {
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(m_selector.c_str(), &width, &height);
    return {width, height};
}

SafeAreaInsets WebCanvas::SafeArea() const {
    double insets[4] = {};
    GetSafeAreaInsets(insets);
    // An inset of 47 CSS pixels at a ratio of 2 becomes 94.
    const auto pixels = [this](double css) { return static_cast<int>(std::lround(css * m_pixelRatio)); };
    return {pixels(insets[0]), pixels(insets[1]), pixels(insets[2]), pixels(insets[3])};
}

float WebCanvas::Dpi() const {
    const float perCssPixel = m_touchScreen ? kTouchCssPixelsPerInch : kDesktopCssPixelsPerInch;
    // At a ratio of 2 a touch screen gives 160 * 2 = 320, a desktop 96 * 2 = 192.
    return perCssPixel * m_pixelRatio;
}

}  // namespace engine
