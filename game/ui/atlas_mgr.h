#pragma once
// AtlasMgr: the scene's holder of the game's four sprite atlases (country flags, rank icons,
// ingredient icons by ingredient key, dish pictures by dish key). Placed in the game scene,
// which sets the atlases; Instance() finds the active one and never creates one.

#include "engine/core/component.h"
#include "engine/ui/sprite_atlas.h"

class AtlasMgr : public engine::Component {
public:
    // The active AtlasMgr of the loaded scenes, or nullptr.
    static AtlasMgr* Instance();

    engine::SpriteAtlas FlagAtlas;
    engine::SpriteAtlas RankIconAtlas;
    engine::SpriteAtlas IngredientIconAtlas;
    engine::SpriteAtlas DishAtlas;
};
