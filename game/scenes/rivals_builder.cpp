#include "game/scenes/rivals_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/scenes/rank_templates.h"
#include "game/ui/chef_name_tag.h"
#include "game/ui/name_entry_flow.h"
#include "game/ui/player_name_ui.h"

#include <glm/glm.hpp>

namespace {

// Over the chef's hat, a little to the left of the tray's stack, small enough to leave the
// track ahead in view.
constexpr glm::vec3 kNameTagAt{-0.3f, 2.5f, 0.0f};
constexpr float kNameTagScale = 0.0046f;

}  // namespace

void BuildRivals(engine::World& world, engine::Transform& chef, engine::Transform& popUpCanvas) {
    engine::GameObject& flows = world.CreateGameObject("Rivals");
    auto& entry = flows.AddComponent<NameEntryFlow>();
    entry.m_entryTemplate = kRunnerIOStartUIPath;
    entry.m_canvas = &popUpCanvas;

    engine::GameObject* tag = world.Instantiate(kPlayerNameUIPath, &chef);
    if (!tag) return;
    tag->GetTransform().SetLocalPosition(kNameTagAt);
    tag->GetTransform().SetLocalScale(glm::vec3(kNameTagScale));
    flows.AddComponent<ChefNameTag>().m_tag = tag->GetComponent<PlayerNameUI>();
}
