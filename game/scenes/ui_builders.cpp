/*
 * Creates UI objects under a parent, lays them out through their rect transforms and hangs
 * pictures, outlines, labels and buttons on them. The placing functions return the new object, so
 * calls nest: a stretched child can go straight into a label or picture call. The button combines
 * these helpers and hands its finished parts to a press effect. No state is kept between calls;
 * what is built lives in the world passed in.
 */
#include "game/scenes/ui_builders.h"

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_effects.h"
#include "game/fx/button_press_look.h"

#include <algorithm>

namespace ui_builders {

using engine::GameObject;
using engine::World;

// The cast is unchecked, so the object must carry a RectTransform, as the ones made by
// CreateUIObject here do.
engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.GetTransform()); }

GameObject& Element(World& world, std::string name, GameObject* parent, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    // With both anchors on one point the size delta is the element's whole size, whatever the
    // parent's size.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& Stretched(World& world, std::string name, GameObject* parent) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    // Anchors on opposite corners tie the rectangle to the parent, and the zero size delta leaves
    // no margin.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

// Returns the same object, so the call can wrap a builder expression.
GameObject& Inactive(GameObject& object) {
    object.SetActive(false);
    return object;
}

engine::Image& AddImage(GameObject& object, const glm::vec4& color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(false);
    return image;
}

void AddOutline(GameObject& object, float width) {
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor(kInk);
    outline.SetEffectDistance({width, -width});
}

engine::Text& AddOutlinedLabel(GameObject& object, std::string text, int fontSize, float outline) {
    engine::Text& label = AddLabel(object, std::move(text), fontSize, kWhite);
    AddOutline(object, outline);
    return label;
}

engine::Button& AddButton(World& world, GameObject& object, std::string caption) {
    // The button's own picture is its darker edge; the face stands on it, lifted by the edge.
    constexpr float kEdge = 7.0f;  // canvas units: 6 pixels on a 1080-wide screen
    constexpr float kCorner = 40.0f;
    // Added directly because AddImage turns the raycast target off, and this picture has to take
    // the pointer.
    auto& edge = object.AddComponent<engine::Image>();
    edge.SetColor(palette::kMintPressed);
    edge.SetCornerRadius(kCorner);
    GameObject& face = Stretched(world, "Face", &object);
    // Only the bottom rises, so a 7-unit strip of the edge picture shows under the face.
    RectOf(face).SetOffsetMin({0.0f, kEdge});
    engine::Image& faceImage = AddImage(face, palette::kMint, kCorner);
    // The caption keeps to one line and to the button's height.
    const int captionSize = std::min(60, static_cast<int>(RectOf(object).SizeDelta().y * 0.42f));
    // A 150-unit button gives 63, capped to 60; a 120-unit one gives 50. The height comes from the
    // size delta, so the object needs a fixed size as from Element; a stretched one would yield 0.
    // The label is a child of the face and moves with it.
    AddOutlinedLabel(Stretched(world, "Label", &face), std::move(caption), captionSize, 3.0f).SetWrap(false);
    auto& button = object.AddComponent<engine::Button>();
    auto& look = object.AddComponent<ButtonPressLook>();
    look.m_button = &button;
    look.m_face = &RectOf(face);
    // Must equal the offset that lifts the face above.
    look.m_edge = kEdge;
    look.m_faceImage = &faceImage;
    look.m_faceColor = palette::kMint;
    look.m_pressedColor = palette::kMintPressed;
    return button;
}

}  // namespace ui_builders
