/*
 * Keeps the registry of enabled graphics and works out the colour each is shown in, from its own
 * colour, the effect on its object and the groups above.
 */
#include "engine/ui/graphic.h"

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grayscale_effect.h"

namespace engine {

const std::vector<Graphic*>& Graphic::AllEnabled() { return EnabledRegistry<Graphic>(); }
void Graphic::OnEnable() { Register(this); }
void Graphic::OnDisable() { Unregister(this); }

glm::vec4 DisplayColor(const Graphic& graphic) { return DisplayColor(graphic, graphic.Color()); }

glm::vec4 DisplayColor(const Graphic& graphic, glm::vec4 color) {
    const GameObject& object = graphic.GetGameObject();
    if (const auto* effect = object.GetComponent<GrayscaleEffect>()) color = effect->Apply(color);
    // An alpha of 0.8 under groups totalling 0.5 is drawn at 0.4.
    color.w *= GroupStateOf(object).alpha;
    return color;
}

}  // namespace engine
