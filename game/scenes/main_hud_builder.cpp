/*
 * Builds the HUD window: a stretched root carrying the window component, a coin counter anchored
 * to its top right corner, and the pause button added last. The icon and the number are children
 * of the counter's root, so moving that root moves both.
 */
#include "game/scenes/main_hud_builder.h"

#include "game/scenes/pause_ui_builder.h"
#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/ui/main_hud.h"

#include <glm/glm.hpp>

namespace {
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
}  // namespace

using engine::GameObject;
using engine::World;
using namespace ui_builders;

GameObject& BuildMainHUD(World& world) {
    GameObject& root = Stretched(world, "MainHUD", nullptr);
    auto& hud = AddWindow<MainHUD>(root);
    GameObject& coinRoot = Element(world, "CoinRoot", &root, {-190, -110}, {300, 96}, kTopRight);
    // Opaque, so that it shows the same over the finish window's dim.
    AddImage(coinRoot, kWhite, 48.0f);
    GameObject& icon = Element(world, "CoinIcon", &coinRoot, {-100, 0}, {84, 84});
    AddLabel(icon, "🪙", 64, kWhite);
    GameObject& count = Element(world, "CoinTxt", &coinRoot, {40, 0}, {190, 84});
    hud.m_coinTxt = &AddLabel(count, "0", 56, kInk);
    // The component was added before these children existed, so its pointers are filled in only
    // now.
    hud.m_coinRoot = &coinRoot.GetTransform();
    hud.m_coinIcon = &icon.GetTransform();
    AddPauseButton(world, root);
    return root;
}
