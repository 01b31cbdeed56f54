#pragma once
// BuildUiDrawLists: a world's UI as 2D draw lists, on the CPU, ready for the renderer.
//
// `screen` holds every enabled root canvas without a render camera, in sorting order (the later
// created on top between equal orders), each canvas's active elements in hierarchy order, in
// screen pixels (origin bottom left) under the pixel-to-clip projection. `world` holds, for each
// camera that draws some, the UI standing in the 3D world: UI roots under no canvas (name tags,
// speech bubbles on characters) whose layer the camera's culling mask holds, and root canvases
// rendered by that camera; farthest first, in world units under the camera's view-projection,
// depth-tested against the scene.
//
// Screen quads wholly off the screen or outside their mask are left out (a hidden window moved
// away costs no draw). Images draw their sprite's baked picture (or their colour without one), filled, aspect kept,
// tinted; panels without a sprite round their corners by their corner radius. Text is laid out
// from the baked glyph atlases (see UiFonts), with an Outline's width and colour on the distance
// field and a Shadow drawn first at its offset. Masks clip what is below them to their
// rectangle's pixel bounds. Colours are as DisplayColor gives them (canvas groups, grayscale);
// a grayscale effect also desaturates pictures.
//
// The lists keep their storage between frames: a steady frame allocates nothing.

#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Camera;
class GlyphAtlas;
class World;

struct CameraDrawList {
    const Camera* camera = nullptr;
    DrawList list;
};

class UiDrawLists {
public:
    UiDrawLists();
    ~UiDrawLists();
    UiDrawLists(const UiDrawLists&) = delete;
    UiDrawLists& operator=(const UiDrawLists&) = delete;

    DrawList screen;
    // Only cameras with something to draw this frame.
    std::vector<CameraDrawList> world;

    // The camera's world list, or nullptr when it draws no UI this frame.
    const DrawList* WorldListOf(const Camera& camera) const;
    // The glyph atlases the lists were built with (none before the first build).
    std::vector<const GlyphAtlas*> GlyphAtlases() const;

    // What the build keeps between frames: fonts, laid-out text, scratch lists.
    struct State;

private:
    friend void BuildUiDrawLists(World& world, glm::ivec2 screenPixels, UiDrawLists& out);
    std::unique_ptr<State> m_state;
};

void BuildUiDrawLists(World& world, glm::ivec2 screenPixels, UiDrawLists& out);

}  // namespace engine
