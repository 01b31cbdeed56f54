/*
 * Builds a single coin, a label on a parentless 72-unit element, and a zero-sized burst object
 * that holds the coin prototype it clones.
 */
#include "game/scenes/coin_burst_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/common_money_anim_unit.h"

using engine::GameObject;
using engine::World;
using namespace ui_builders;

GameObject& BuildCoin(World& world) {
    GameObject& coin = Element(world, "CommonMoneyAnimUnit", nullptr, {0, 0}, {72, 72});
    AddLabel(coin, "🪙", 64, kWhite);
    coin.AddComponent<CommonMoneyAnimUnit>();
    return coin;
}

CommonMoneyAnimUI& AddMoneyAnim(World& world, GameObject& parent, glm::vec2 position) {
    GameObject& burst = Element(world, "MoneyAnim", &parent, position, {0, 0});
    auto& moneyAnim = burst.AddComponent<CommonMoneyAnimUI>();
    // The template named here must carry a CommonMoneyAnimUnit, as the object from BuildCoin does.
    moneyAnim.m_unit = Prototype<CommonMoneyAnimUnit>(world, kCoinTemplate, burst);
    return moneyAnim;
}
