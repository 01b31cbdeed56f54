/*
 * Registers the builders of the ranking pieces under their paths. It has to run before anything
 * asks for one of those paths, as BuildRivals does for the name tag.
 */
#include "game/scenes/rank_templates.h"

#include "engine/core/world.h"
#include "game/scenes/player_name_ui_builder.h"
#include "game/scenes/runner_io_end_ui_builder.h"
#include "game/scenes/runner_io_start_ui_builder.h"

void RegisterRankTemplates(engine::World& world) {
    world.RegisterTemplate(kPlayerRankUnitPath, BuildPlayerRankUnit);
    world.RegisterTemplate(kRunnerIOEndUIPath, BuildRunnerIOEndUI);
    world.RegisterTemplate(kRunnerIOStartUIPath, BuildRunnerIOStartUI);
    world.RegisterTemplate(kPlayerNameUIPath, BuildPlayerNameUI);
}
