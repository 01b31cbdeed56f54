#pragma once
// Small builders the scene and template builders share for UI elements: placed and stretched
// rectangles, pictures, labels, outlines and buttons, and the palette they are drawn in.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/scenes/palette.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace ui_builders {

inline constexpr glm::vec4 kWhite = palette::kWhite;
inline constexpr glm::vec4 kInk = palette::kInk;
// The dim behind a window's panel.
inline constexpr glm::vec4 kShade = palette::kDim;
inline constexpr glm::vec4 kPanel = palette::kPanel;
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
// At least 120 pixels tall on a 1080 x 1920 screen.
inline constexpr glm::vec2 kButtonSize{480, 150};

engine::RectTransform& RectOf(engine::GameObject& object);

// A UI element of the given size at `position` from its anchor in the parent; a template's
// root has no parent.
engine::GameObject& Element(engine::World& world, std::string name, engine::GameObject* parent, glm::vec2 position,
                            glm::vec2 size, glm::vec2 anchor = kCentre);
// An element that fills its parent.
engine::GameObject& Stretched(engine::World& world, std::string name, engine::GameObject* parent);
engine::GameObject& Inactive(engine::GameObject& object);

// Decorations never take the pointer, so they cannot swallow a tap meant for a control. A
// corner radius (canvas units) rounds a panel's corners; half its height makes a pill.
engine::Image& AddImage(engine::GameObject& object, const glm::vec4& color, float cornerRadius = 0.0f);
void AddOutline(engine::GameObject& object, float width);

// In the rounded title face, for titles and numbers.
template <class Label = engine::Text>
Label& AddLabel(engine::GameObject& object, std::string text, int fontSize, const glm::vec4& color,
                engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& label = object.AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

// A small label in the plain face.
template <class Label = engine::Text>
Label& AddSmallLabel(engine::GameObject& object, std::string text, int fontSize, const glm::vec4& color,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Label& label = AddLabel<Label>(object, std::move(text), fontSize, color, alignment);
    label.SetFace(engine::TextFace::Label);
    return label;
}

// A white label outlined in ink, for text over the world or a coloured picture.
engine::Text& AddOutlinedLabel(engine::GameObject& object, std::string text, int fontSize, float outline);

// A large mint button with a darker bottom edge and its caption; its picture takes the pointer.
engine::Button& AddButton(engine::World& world, engine::GameObject& object, std::string caption);

// An inactive copy of a unit template, kept under `parent` as the source its owner clones.
template <class Unit>
Unit* Prototype(engine::World& world, const std::string& path, engine::GameObject& parent) {
    engine::GameObject* object = world.Instantiate(path, &parent.GetTransform());
    if (!object) return nullptr;
    object->SetActive(false);
    return object->GetComponent<Unit>();
}

// The window component on a window template's root; a pop-up lies on the pop-up canvas.
template <class Window>
Window& AddWindow(engine::GameObject& root, bool isPopup = false) {
    auto& window = root.AddComponent<Window>();
    window.IsPopup = isPopup;
    return window;
}

// A click calls `onClick` on the component while it lives.
template <class Owner>
engine::Button& BindClick(engine::Button& button, Owner& owner, void (Owner::*onClick)()) {
    button.OnClick().AddListener([target = engine::Ref<Owner>(owner), onClick] {
        if (target) (target.Get()->*onClick)();
    });
    return button;
}

}  // namespace ui_builders
