/*
 * Gives the world the builders of the game's UI, rank, level, gate, coin course and pattern
 * templates, and of its two scenes, under the names by which they are later asked for.
 */
#include "game/scenes/game_content.h"

#include "engine/core/world.h"
#include "game/scenes/boot_scene.h"
#include "game/scenes/coin_course_builder.h"
#include "game/scenes/gate_templates.h"
#include "game/scenes/level_templates.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/pattern_templates.h"
#include "game/scenes/rank_templates.h"
#include "game/scenes/ui_templates.h"
#include "game/ui/consts.h"

void RegisterGameContent(engine::World& world) {
    RegisterUITemplates(world);
    RegisterRankTemplates(world);
    RegisterLevelTemplates(world);
    RegisterGateTemplates(world);
    RegisterCoinCourseTemplates(world);
    RegisterPatternTemplates(world);
    world.RegisterScene(kBootScene, BuildBootScene);
    world.RegisterScene(Consts::Scene::MainGame, BuildMainGameScene);
}
