#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grayscale_effect.h"

namespace engine {

glm::vec4 DisplayColor(const Graphic& graphic) {
    glm::vec4 color = graphic.Color();
    const GameObject& object = graphic.GetGameObject();
    if (const auto* effect = object.GetComponent<GrayscaleEffect>()) color = effect->Apply(color);
    color.w *= GroupStateOf(object).alpha;
    return color;
}

}  // namespace engine
