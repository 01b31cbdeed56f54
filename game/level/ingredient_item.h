#pragma once
// IngredientItem: one ingredient pickup on the track, and the template of the carried copies.
// Touched by the player's character it reports its key on the bus and removes itself. Its
// look marks it right or wrong by shape as well as by colour, and may fly on onto the stack.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/fx/look_flight.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

class IngredientItem : public engine::Component {
public:
    // Set by the template builder.
    engine::Ref<engine::Image> m_ingredientImage;
    engine::Ref<engine::Text> m_ingredientName;
    engine::Ref<engine::Image> m_bgImage;
    glm::vec4 m_normalBgColor{1.0f};
    glm::vec4 m_otherBgColor{1.0f};
    // Shown with the normal or the other background; may be unset.
    engine::Ref<engine::GameObject> m_normalMark;
    engine::Ref<engine::GameObject> m_otherMark;
    // When set, the look flies onto the top of the carried stack as the pickup is taken.
    std::optional<FlightShape> m_takenFlight;

    std::string IngredientID;
    bool m_allowerTrigger = true;

    void Init(const std::string& id, bool isNormal);
    void SetImage(const engine::Sprite* sprite);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void FlyOntoStack();
};
