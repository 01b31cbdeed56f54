/*
 * Builds the score pop and the window that clones it. The window holds an AddScoreAnimUnit
 * prototype fetched by kScorePopTemplate, so that name must already stand for a template when the
 * window is built.
 */
#include "game/scenes/score_pop_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rich_text.h"
#include "game/ui/add_score_anim_unit.h"
#include "game/ui/common_add_score_anim_ui.h"

using engine::GameObject;
using engine::World;
using namespace ui_builders;

// Stored inactive, so that every clone starts free.
GameObject& BuildScorePop(World& world) {
    GameObject& pop = Inactive(Element(world, "AddScoreAnimUnit", nullptr, {0, 0}, {240, 90}));
    auto& unit = pop.AddComponent<AddScoreAnimUnit>();
    // The label is on the pop's own object, so moving or hiding the pop takes the text and its
    // outline along.
    unit.m_addTxt = &AddLabel<engine::RichText>(pop, "+0", 60, palette::kGold);
    AddOutline(pop, 3.0f);
    return pop;
}

GameObject& BuildCommonAddScoreAnimUI(World& world) {
    GameObject& root = Stretched(world, "CommonAddScoreAnimUI", nullptr);
    auto& window = AddWindow<CommonAddScoreAnimUI>(root, true);
    window.m_unit = Prototype<AddScoreAnimUnit>(world, kScorePopTemplate, root);
    return root;
}
