/*
 * Turns the UI of a world into quads: one list in pixels for the whole screen and one per camera
 * for elements standing in the world. BuildUiDrawLists drives each build: the root canvases are
 * sorted and walked first, then the world roots are gathered, sorted by depth for each camera and
 * walked. A Builder descends from a root, multiplying matrices and narrowing the clip, and writes
 * images and glyphs to the target's list in painting order. Text layouts, scratch vectors and old
 * lists stay in the shared State between builds, so unchanged labels are not laid out again.
 */
#include "engine/ui/ui_draw_lists.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list_writer.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/rounded_corners.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_effects.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fonts.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// The laid-out glyphs of one label and what they were laid out from.
struct CachedText {
    std::string text;
    std::string fallback;
    // After a layout is stored, both views point into this same entry. They stay valid because
    // unordered_map does not move its elements when it grows.
    TextLayoutRequest request;  // its text views `text` and its fallback `fallback`
    int generation = -1;
    std::vector<LaidGlyph> glyphs;
    // Set when the label is drawn during the current build; entries still false at the end are
    // erased.
    bool seen = false;
};

// Compares text by content, so a new label at a destroyed one's address cannot take over a layout
// that does not fit it. The font generation is part of the match, since glyphs point into the
// atlases.
bool SameLayout(const CachedText& cached, const TextLayoutRequest& request, int generation) {
    const TextLayoutRequest& old = cached.request;
    // Plain text takes the label's colour when drawn; only rich spans keep colours.
    return cached.generation == generation && cached.text == request.text &&
           cached.fallback == request.fallback && old.rich == request.rich &&
           old.face == request.face && old.fontSize == request.fontSize && old.alignment == request.alignment &&
           old.wrap == request.wrap && old.rectMin == request.rectMin && old.rectSize == request.rectSize &&
           (!request.rich || old.color == request.color);
}

// The list being filled and how its space maps to the target's pixels (for clip rectangles).
struct Target {
    DrawList* list = nullptr;
    // Stays identity for world lists, whose space is the world itself.
    glm::mat4 worldToList{1.0f};
    glm::mat4 listToClip{1.0f};  // identity for screen lists, whose space is pixels
    glm::vec2 pixels{0.0f};
    // True when list positions are world points that must go through listToClip and a perspective
    // divide to become pixels.
    bool projected = false;
};

using Clip = std::optional<RectInt>;

// No outer clip means unlimited, so the inner rectangle is taken whole. With outer x 0 to 100 and
// inner x 80 to 130 the result is x 80, width 20. Rectangles that do not meet give a width or
// height of 0, never a negative one, which Empty then recognises.
Clip Intersect(const Clip& outer, const RectInt& inner) {
    if (!outer) return inner;
    const int x0 = std::max(outer->x, inner.x);
    const int y0 = std::max(outer->y, inner.y);
    const int x1 = std::min(outer->x + outer->width, inner.x + inner.width);
    const int y1 = std::min(outer->y + outer->height, inner.y + inner.height);
    return RectInt{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A missing clip is not empty: it lets everything through.
bool Empty(const Clip& clip) { return clip && (clip->width <= 0 || clip->height <= 0); }

bool Grayscaled(const GameObject& object) {
    const auto* effect = object.GetComponent<GrayscaleEffect>();
    return effect && effect->IsActiveAndEnabled() && effect->EffectMode() == GrayscaleEffect::Mode::Grayscale &&
           effect->Strength() > 0.0f;
}

// A disabled or inactive effect counts as absent, so callers need only one null test.
template <class Effect>
const Effect* ActiveEffect(const GameObject& object) {
    const auto* effect = object.GetComponent<Effect>();
    return effect && effect->IsActiveAndEnabled() ? effect : nullptr;
}

}  // namespace

struct UiDrawLists::State {
    UiFonts fonts;
    TextLayout layout;
    // Keyed by address only; the pointer is not followed when stale entries are erased.
    std::unordered_map<const Text*, CachedText> texts;
    std::shared_ptr<const Texture2D> roundedCorner = MakeRoundedCornerTexture();
    std::vector<Canvas*> canvases;
    std::vector<const Transform*> worldRoots;
    std::vector<std::pair<float, const Transform*>> drawOrder;
    // Lists taken back from the last build, kept for the memory their vectors already own.
    std::vector<DrawList> spareLists;
};

namespace {

// Fills one target's list from one root. The target is copied, but the state and the list are
// referred to, so both must outlive the builder.
class Builder {
public:
    Builder(UiDrawLists::State& state, const Target& target) : m_state(state), m_target(target), m_writer(*target.list) {}

    // The element and everything active below it; `parentWorld` places its parent in the world.
    void Walk(const GameObject& object, const glm::mat4& parentWorld, const Clip& clip) {
        if (!object.ActiveSelf()) return;
        const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
        // Anything without a rectangle ends the walk here, along with all that hangs below it.
        if (!rect) return;
        const glm::mat4 world = parentWorld * rect->LocalMatrix();
        const glm::mat4 toList = m_target.worldToList * world;
        // An element's own graphics go in component order and before its children, so children are
        // painted over their parent.
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(graphic)) DrawImage(*image, toList, clip);
            if (const auto* text = dynamic_cast<const Text*>(graphic)) DrawText(*text, *rect, toList, clip);
        }
        Clip inner = clip;
        // The mask narrows only what its children get; the element's own graphics above were drawn
        // with the outer clip. Nested masks intersect, so a child can never show outside an
        // ancestor's mask.
        if (ActiveEffect<Mask>(object)) inner = Intersect(clip, PixelBounds(*rect, toList));
        if (Empty(inner)) return;
        for (const Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), world, inner);
    }

private:
    static glm::vec3 At(const glm::mat4& toList, float x, float y) { return glm::vec3(toList * glm::vec4(x, y, 0.0f, 1.0f)); }

    // Writes one quad, with corners running lower left, upper left, upper right, lower right.
    // Slant shifts the two horizontal edges by their height above the baseline: with slant 0.2,
    // baseline 10 and y from 5 to 20, the bottom moves by -1 and the top by 3 - 1 = 2.
    void Rect(const QuadStyle& style, const glm::mat4& toList, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
              glm::vec2 uvMax, Color32 color, float slant = 0.0f, float baseline = 0.0f) {
        const float bottomShift = slant * (min.y - baseline);
        const float topShift = slant * (max.y - baseline);
        const std::array<glm::vec3, 4> corners{At(toList, min.x + bottomShift, min.y), At(toList, min.x + topShift, max.y),
                                               At(toList, max.x + topShift, max.y), At(toList, max.x + bottomShift, min.y)};
        // Only screen corners are pixels; projected corners are world positions and cannot be
        // compared with the target's size.
        if (!m_target.projected && Unseen(corners, style.clip)) return;
        m_writer.Quad(style, corners, uvMin, uvMax, color);
    }

    // A screen quad wholly off the screen or outside its clip (a hidden window moved away).
    bool Unseen(const std::array<glm::vec3, 4>& corners, const Clip& clip) const {
        // Tests the box around the corners, so a turned quad may be kept although nothing of it
        // shows, but one that shows is not dropped. Merely touching an edge counts as unseen.
        glm::vec2 low(corners[0]), high(corners[0]);
        for (const glm::vec3& corner : corners) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        glm::vec2 from(0.0f), to = m_target.pixels;
        if (clip) {
            from = glm::max(from, glm::vec2(static_cast<float>(clip->x), static_cast<float>(clip->y)));
            to = glm::min(to, glm::vec2(static_cast<float>(clip->x + clip->width), static_cast<float>(clip->y + clip->height)));
        }
        return high.x <= from.x || high.y <= from.y || low.x >= to.x || low.y >= to.y;
    }

    // The upright pixel rectangle around an element, used as a mask's clip. All four corners are
    // needed because a turned or tilted rectangle can have its extremes at any of them.
    RectInt PixelBounds(const RectTransform& rect, const glm::mat4& toList) const {
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        const glm::vec2 min = rect.RectMin();
        const glm::vec2 max = rect.RectMax();
        for (const glm::vec2 corner : {min, max, glm::vec2(min.x, max.y), glm::vec2(max.x, min.y)}) {
            glm::vec2 pixel(At(toList, corner.x, corner.y));
            if (m_target.projected) {
                const glm::vec4 clip = m_target.listToClip * glm::vec4(At(toList, corner.x, corner.y), 1.0f);
                // Clip space to pixels: divide by w, then map -1..1 to 0..1 and scale. A point at
                // 0 on a target 800 wide lands at 400. The lower bound on w prevents a division by
                // zero.
                pixel = (glm::vec2(clip) / std::max(clip.w, 1e-6f) * 0.5f + 0.5f) * m_target.pixels;
            }
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        // Rounded outward so that partly covered pixels stay inside: 10.3 to 20.2 becomes 10 to
        // 21, a width of 11.
        const glm::ivec2 from(glm::floor(low));
        const glm::ivec2 to(glm::ceil(high));
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    void DrawImage(const Image& image, const glm::mat4& toList, const Clip& clip) {
        const glm::vec4 color = DisplayColor(image);
        if (color.w <= 0.0f) return;
        const Color32 tint = ToColor32(color);
        const Image::Area area = image.DrawnArea();
        if (area.size.x <= 0.0f || area.size.y <= 0.0f) return;
        const glm::vec2 min = area.min;
        const glm::vec2 max = area.min + area.size;
        QuadStyle style;
        style.clip = clip;
        const Sprite* sprite = image.GetSprite();
        if (sprite && sprite->page) {
            // Page pixels become texture fractions: a picture at x 64, 32 wide, on a page of 256
            // spans 0.25 to 0.375.
            const glm::vec2 page(static_cast<float>(sprite->page->Width()), static_cast<float>(sprite->page->Height()));
            const RectInt r = sprite->pageRect;
            const glm::vec2 uvMin = glm::vec2(static_cast<float>(r.x), static_cast<float>(r.y)) / page;
            glm::vec2 uvMax = uvMin + glm::vec2(static_cast<float>(r.width), static_cast<float>(r.height)) / page;
            // Cuts the texture range to the filled share along one axis, starting from its low
            // end: 0.2 to 0.6 at a fill of 0.25 ends at 0.3. The quad itself is whatever DrawnArea
            // returned.
            if (image.ImageType() == Image::Type::Filled) {
                const int axis = image.GetFillMethod() == Image::FillMethod::Horizontal ? 0 : 1;
                uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * image.FillAmount();
            }
            style.texture = &sprite->page;
            style.grayscale = Grayscaled(image.GetGameObject());
            Rect(style, toList, min, max, uvMin, uvMax, tint);
            return;
        }
        // The radius is held to half the shorter side so that opposite corners cannot overlap: 16
        // on a 100 by 20 image becomes 10.
        const float radius = std::min({image.CornerRadius(), area.size.x * 0.5f, area.size.y * 0.5f});
        // A sprite that has no page is drawn as a plain rectangle, even when a corner radius is
        // set.
        if (sprite || radius <= 0.0f) {
            Rect(style, toList, min, max, glm::vec2(0.0f), glm::vec2(1.0f), tint);
            return;
        }
        // Nine slices of the disc: its quarters in the corners, its middle stretched between.
        style.texture = &m_state.roundedCorner;
        const float xs[4] = {min.x, min.x + radius, max.x - radius, max.x};
        const float ys[4] = {min.y, min.y + radius, max.y - radius, max.y};
        // The repeated 0.5 gives the middle slices no extent in the texture, so they stretch the
        // disc's centre line.
        const float uvs[4] = {0.0f, 0.5f, 0.5f, 1.0f};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                // Slices without area are left out. With height 20 and radius 10 the middle row
                // runs from 10 to 10 and disappears.
                if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
                Rect(style, toList, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {uvs[column], uvs[row]},
                     {uvs[column + 1], uvs[row + 1]}, tint);
            }
    }

    // Returns the label's glyphs from the cache, laying them out only when something that shapes
    // them has changed. The reference points into the cache entry and holds until the entry is
    // erased at the end of a build or the label is laid out anew.
    const std::vector<LaidGlyph>& LaidOut(const Text& text, const RectTransform& rect) {
        TextLayoutRequest request;
        request.text = text.GetText();
        request.fallback = text.Fallback();
        request.rich = dynamic_cast<const RichText*>(&text) != nullptr;
        request.face = text.Face();
        request.fontSize = text.FontSize();
        request.alignment = text.Alignment();
        request.wrap = text.Wrap();
        request.rectMin = rect.RectMin();
        request.rectSize = rect.Size();
        request.color = text.Color();
        CachedText& cached = m_state.texts[&text];
        cached.seen = true;
        if (!SameLayout(cached, request, m_state.fonts.Generation())) {
            // The strings are copied first and the request's views turned to the copies. Storing
            // the original views would leave the cache looking at the label's own text, which may
            // change or go away before the next comparison.
            cached.text = request.text;
            request.text = cached.text;
            cached.fallback = request.fallback;
            request.fallback = cached.fallback;
            cached.request = request;
            cached.generation = m_state.fonts.Generation();
            m_state.layout.LayOut(request, m_state.fonts, cached.glyphs);
        }
        return cached.glyphs;
    }

    void DrawText(const Text& text, const RectTransform& rect, const glm::mat4& toList, const Clip& clip) {
        const glm::vec4 base = DisplayColor(text);
        // Leaves before the cache is touched, so a label that is fully transparent or empty loses
        // its entry at the end of the build and is laid out again when it returns.
        if (base.w <= 0.0f || text.GetText().empty()) return;
        const std::vector<LaidGlyph>& glyphs = LaidOut(text, rect);
        if (glyphs.empty()) return;
        const bool rich = dynamic_cast<const RichText*>(&text) != nullptr;
        const GameObject& object = text.GetGameObject();
        const bool grayscale = Grayscaled(object);

        // An effect's colour, faded by the label's own alpha on request: an effect alpha of 0.5 on
        // a label with alpha 0.5 gives 0.25.
        const auto effectColor = [&](const GraphicEffect& effect) {
            glm::vec4 color = DisplayColor(text, effect.EffectColor());
            if (effect.UseGraphicAlpha()) color.w *= text.Color().w;
            return ToColor32(color);
        };
        const Outline* outline = ActiveEffect<Outline>(object);
        // The outline is equally wide on all sides, so the larger component is taken: a distance
        // of (1, -2) gives 2 canvas units.
        const float outlineUnits =
            outline ? std::max(std::fabs(outline->EffectDistance().x), std::fabs(outline->EffectDistance().y)) : 0.0f;
        const Color32 outlineColor = outline ? effectColor(*outline) : Color32{};

        // Draws all glyphs once, moved by the offset. With a shadow colour, fill and outline both
        // take it, so the shadow has the shape of the outlined text; with nullptr the glyphs get
        // their real colours.
        const auto pass = [&](glm::vec2 offset, const Color32* shadow) {
            for (const LaidGlyph& glyph : glyphs) {
                QuadStyle style;
                style.clip = clip;
                const Color32 color =
                    shadow ? *shadow : ToColor32(rich ? DisplayColor(text, glyph.color) : base);
                const glm::vec2 min = glyph.min + offset;
                const glm::vec2 max = glyph.max + offset;
                if (!glyph.atlas) {
                    Box(style, toList, min, max, color);
                    continue;
                }
                style.texture = &glyph.atlas->Page();
                if (!glyph.atlas->DistanceField()) {
                    if (shadow) continue;  // emoji cast no shadow
                    style.grayscale = grayscale;
                    // White keeps the picture's own colours, and only the label's alpha is
                    // applied. The baseline moves with the offset, otherwise a shifted glyph would
                    // get a different slant shift.
                    Rect(style, toList, min, max, glyph.uvMin, glyph.uvMax, ToColor32({1.0f, 1.0f, 1.0f, base.w}),
                         glyph.slant, glyph.baseline + offset.y);
                    continue;
                }
                style.shader = DrawShader::Distance;
                const float spread = glyph.atlas->Spread();
                style.distanceSpread = spread;
                // Canvas units to page pixels: 2 units at 0.5 units per pixel are 4 pixels. The
                // limit stays one pixel inside the spread, beyond which the field holds no
                // distances.
                const float width = std::min(outlineUnits / glyph.texel, spread - 1.0f);
                if (outline) {
                    style.outlineColor = shadow ? *shadow : outlineColor;
                    style.outlineWidth = width;
                }
                // The field's margin beyond the outline and a little smoothing is never drawn.
                const float trim = std::max(0.0f, spread - (outline ? width : 0.0f) - 3.0f);
                const glm::vec2 page(static_cast<float>(glyph.atlas->Page()->Width()),
                                     static_cast<float>(glyph.atlas->Page()->Height()));
                Rect(style, toList, min + trim * glyph.texel, max - trim * glyph.texel, glyph.uvMin + trim / page,
                     glyph.uvMax - trim / page, color, glyph.slant, glyph.baseline + offset.y);
            }
        };
        // The shadow goes into the list first so that the text is painted over it.
        if (const Shadow* shadow = ActiveEffect<Shadow>(object)) {
            const Color32 color = effectColor(*shadow);
            pass(shadow->EffectDistance(), &color);
        }
        pass(glm::vec2(0.0f), nullptr);
    }

    // A hollow box where a character has no glyph.
    void Box(const QuadStyle& style, const glm::mat4& toList, glm::vec2 min, glm::vec2 max, Color32 color) {
        // A tenth of the height, but at least half a unit. The upright strokes run only between
        // the level ones, since overlapping corners would show darker in a translucent colour.
        const float stroke = std::max(0.5f, (max.y - min.y) * 0.1f);
        Rect(style, toList, min, {max.x, min.y + stroke}, {}, {}, color);
        Rect(style, toList, {min.x, max.y - stroke}, max, {}, {}, color);
        Rect(style, toList, {min.x, min.y + stroke}, {min.x + stroke, max.y - stroke}, {}, {}, color);
        Rect(style, toList, {max.x - stroke, min.y + stroke}, {max.x, max.y - stroke}, {}, {}, color);
    }

    UiDrawLists::State& m_state;
    Target m_target;
    DrawListWriter m_writer;
};

// Walk applies the root's local matrix itself, so it must be given the parent's matrix; the root's
// own would count that step twice.
glm::mat4 ParentWorld(const Transform& element) {
    const Transform* parent = element.Parent();
    return parent ? parent->LocalToWorldMatrix() : glm::mat4(1.0f);
}

// The lists of enabled components are not kept per world, so each one found there is checked
// against the world being built.
bool OfWorld(const Component& component, const World& world) {
    return &component.GetGameObject().GetWorld() == &world && component.IsActiveAndEnabled();
}

// The top of the run of UI rectangles the element belongs to.
const Transform& UiRoot(const Transform& element) {
    const Transform* root = &element;
    while (root->Parent() && dynamic_cast<const RectTransform*>(root->Parent())) root = root->Parent();
    return *root;
}

void BuildScreen(World& world, glm::ivec2 screenPixels, UiDrawLists::State& state, DrawList& list) {
    list.Clear();
    // Without a depth test, the order in the list alone decides what covers what.
    list.depthTest = false;
    list.viewProjection = glm::ortho(0.0f, static_cast<float>(screenPixels.x), 0.0f, static_cast<float>(screenPixels.y),
                                     -1.0f, 1.0f);
    state.canvases.clear();
    // Nested canvases are skipped here because the walk from their root canvas reaches them; those
    // with a camera belong to the world lists.
    for (Canvas* canvas : Canvas::AllEnabled())
        if (OfWorld(*canvas, world) && !canvas->RenderCamera() && canvas->IsRootCanvas() &&
            dynamic_cast<const RectTransform*>(&canvas->GetTransform()))
            state.canvases.push_back(canvas);
    std::sort(state.canvases.begin(), state.canvases.end(), [](const Canvas* a, const Canvas* b) {
        // Lower orders are painted first and end up underneath. The instance ID settles ties, as
        // std::sort promises no order among equals and overlapping canvases could otherwise swap
        // between builds.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->GetGameObject().GetInstanceID() < b->GetGameObject().GetInstanceID();
    });
    for (Canvas* canvas : state.canvases) {
        // Must come before the rectangle is measured, so that the size and matrices below are
        // those after the sync.
        canvas->SyncWithScreen();
        const RectTransform& rect = canvas->Rect();
        const glm::vec2 size = rect.Size();
        // The size is a divisor in the scale below.
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        // World to the canvas's own space, then from its lower-left corner to pixels.
        Target target;
        target.list = &list;
        // Read from right to left. For a canvas of 960 by 540 with its lower-left corner at (-480,
        // -270) on a 1920 by 1080 screen, the local origin moves to (480, 270) and is then doubled
        // to (960, 540).
        target.worldToList = glm::scale(glm::mat4(1.0f), glm::vec3(glm::vec2(screenPixels) / size, 1.0f)) *
                             glm::translate(glm::mat4(1.0f), glm::vec3(-rect.RectMin(), 0.0f)) * rect.WorldToLocalMatrix();
        target.pixels = glm::vec2(screenPixels);
        Builder(state, target).Walk(canvas->GetGameObject(), ParentWorld(rect), std::nullopt);
    }
}

void CollectWorldRoots(World& world, UiDrawLists::State& state) {
    state.worldRoots.clear();
    // Several graphics often share one root. Adding it twice would draw its whole tree twice.
    const auto add = [&](const Transform& root) {
        if (std::find(state.worldRoots.begin(), state.worldRoots.end(), &root) == state.worldRoots.end())
            state.worldRoots.push_back(&root);
    };
    // Graphics under no canvas are found one by one and traced up to their topmost rectangle;
    // canvases with a camera are added below as roots themselves.
    for (const Graphic* graphic : Graphic::AllEnabled())
        if (OfWorld(*graphic, world) && graphic->GetGameObject().ActiveInHierarchy() &&
            !Canvas::RootCanvasOf(graphic->GetTransform()))
            add(UiRoot(graphic->GetTransform()));
    for (const Canvas* canvas : Canvas::AllEnabled())
        if (OfWorld(*canvas, world) && canvas->RenderCamera() && canvas->IsRootCanvas()) add(canvas->GetTransform());
}

// A canvas with a camera is drawn by that camera alone, whatever its layer. Other roots go by the
// layer of the root object, which then decides for everything below it.
bool CameraDraws(const Camera& camera, const Transform& root) {
    if (const auto* canvas = root.GetGameObject().GetComponent<Canvas>(); canvas && canvas->RenderCamera())
        return canvas->RenderCamera() == &camera;
    return camera.Draws(root.GetGameObject().Layer());
}

constexpr size_t kWorldCommandRoom = 64;

void BuildWorld(World& world, UiDrawLists::State& state, std::vector<CameraDrawList>& lists) {
    // The lists are set aside before the clear, which would otherwise free their storage. This
    // also happens when there turns out to be nothing to draw.
    for (CameraDrawList& used : lists) state.spareLists.push_back(std::move(used.list));
    lists.clear();
    CollectWorldRoots(world, state);
    if (state.worldRoots.empty()) return;
    for (const Camera* camera : Camera::Enabled()) {
        if (!OfWorld(*camera, world)) continue;
        const glm::mat4 view = camera->ViewMatrix();
        state.drawOrder.clear();
        for (const Transform* root : state.worldRoots)
            if (CameraDraws(*camera, *root)) {
                // The camera looks along negative z in view space, so the sign is turned: z = -5
                // is a depth of 5. One depth stands for the whole tree, which is never split
                // between other roots.
                const float depth = -(view * glm::vec4(root->Position(), 1.0f)).z;
                state.drawOrder.emplace_back(depth, root);
            }
        if (state.drawOrder.empty()) continue;
        std::sort(state.drawOrder.begin(), state.drawOrder.end(), [](const auto& a, const auto& b) {
            // Nearer roots are painted later and so blend over those behind them.
            if (a.first != b.first) return a.first > b.first;  // farthest first
            return a.second->GetInstanceID() < b.second->GetInstanceID();
        });
        // The reference is good only until the next emplace_back, so the target that points to its
        // list must not outlive this pass of the loop.
        CameraDrawList& entry = lists.emplace_back();
        entry.camera = camera;
        if (!state.spareLists.empty()) {
            entry.list = std::move(state.spareLists.back());
            state.spareLists.pop_back();
        }
        entry.list.Clear();
        // Room for the world's labels and pictures as they come into view, so that a running
        // level seldom grows its list.
        entry.list.commands.reserve(kWorldCommandRoom);
        entry.list.depthTest = true;
        entry.list.viewProjection = camera->ProjectionMatrix() * view;
        Target target;
        target.list = &entry.list;
        target.listToClip = entry.list.viewProjection;
        // The camera's own pixel size, not the screen's, because clip rectangles are measured in
        // the camera's target.
        target.pixels = {static_cast<float>(camera->PixelWidth()), static_cast<float>(camera->PixelHeight())};
        target.projected = true;
        for (const auto& placed : state.drawOrder)
            Builder(state, target).Walk(placed.second->GetGameObject(), ParentWorld(*placed.second), std::nullopt);
    }
}

}  // namespace

UiDrawLists::UiDrawLists() : m_state(std::make_unique<State>()) {}
// Defined here because the unique_ptr needs the complete State to delete it.
UiDrawLists::~UiDrawLists() = default;

// Returns nullptr both for a camera without a list and for one whose list came out empty, so
// callers need not check for commands. The pointer lasts until the next build.
const DrawList* UiDrawLists::WorldListOf(const Camera& camera) const {
    for (const CameraDrawList& entry : world)
        if (entry.camera == &camera && !entry.list.commands.empty()) return &entry.list;
    return nullptr;
}

std::vector<const GlyphAtlas*> UiDrawLists::GlyphAtlases() const { return m_state->fonts.Atlases(); }

// Rebuilds everything in `out` for one world. The fonts are pointed at the baked files before any
// label is laid out, as the cache compares their generation.
void BuildUiDrawLists(World& world, glm::ivec2 screenPixels, UiDrawLists& out) {
    UiDrawLists::State& state = *out.m_state;
    state.fonts.UseBakedRoot(world.GetResources().BakedRoot());
    for (auto& entry : state.texts) entry.second.seen = false;
    // A size of zero, as a minimised window may report, would make the orthographic projection
    // divide by zero.
    BuildScreen(world, glm::max(screenPixels, glm::ivec2(1)), state, out.screen);
    BuildWorld(world, state, out.world);
    // Only after both builds, since labels in the world are marked by the second one. This also
    // drops entries of destroyed labels.
    std::erase_if(state.texts, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace engine
