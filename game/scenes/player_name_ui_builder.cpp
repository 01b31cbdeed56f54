/*
 * Builds the name tag as a parentless template: a rounded background, then the flag and the name
 * over it, with both handed to PlayerNameUI to fill in.
 */
#include "game/scenes/player_name_ui_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/player_data_mgr.h"
#include "game/ui/player_name_ui.h"

#include <glm/glm.hpp>

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

// The same colour as palette::kInk, but see-through; keep the two in step.
constexpr glm::vec4 kNameTagBg = palette::Rgb(0x3D405B, 0.6f);

}  // namespace

GameObject& BuildPlayerNameUI(World& world) {
    GameObject& tag = Element(world, "PlayerNameUI", nullptr, {0, 0}, {420, 90});
    auto& nameTag = tag.AddComponent<PlayerNameUI>();
    // A corner radius of half the height of 90 rounds the ends fully.
    AddImage(Stretched(world, "Bg", &tag), kNameTagBg, 45.0f);
    nameTag.m_flag = &AddImage(Element(world, "Flag", &tag, {-150, 0}, {96, 72}), kWhite);
    GameObject& name = Element(world, "NameTxt", &tag, {50, 0}, {300, 80});
    nameTag.m_nameTxt = &AddLabel(name, "", 52, kWhite, engine::TextAnchor::MiddleLeft);
    // The name entry gives its typed text the same fallback, so that it previews what this tag
    // will show.
    nameTag.m_nameTxt->SetFallback(PlayerDataMgr::kDefaultName);
    AddOutline(name, 2.0f);
    return tag;
}
