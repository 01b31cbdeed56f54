#include "game/scenes/ui_builders.h"

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_effects.h"

namespace ui_builders {

using engine::GameObject;
using engine::World;

engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.GetTransform()); }

GameObject& Element(World& world, std::string name, GameObject* parent, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& Stretched(World& world, std::string name, GameObject* parent) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

GameObject& Inactive(GameObject& object) {
    object.SetActive(false);
    return object;
}

engine::Image& AddImage(GameObject& object, const glm::vec4& color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

void AddOutline(GameObject& object, float width) {
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor({0.0f, 0.0f, 0.0f, 0.75f});
    outline.SetEffectDistance({width, -width});
}

engine::Button& AddButton(World& world, GameObject& object, const glm::vec4& color, std::string caption) {
    object.AddComponent<engine::Image>().SetColor(color);
    GameObject& label = Stretched(world, "Label", &object);
    AddLabel(label, std::move(caption), 56, kWhite);
    AddOutline(label, 2.0f);
    return object.AddComponent<engine::Button>();
}

}  // namespace ui_builders
