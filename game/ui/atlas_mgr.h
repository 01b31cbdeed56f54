#pragma once
// AtlasMgr: the scene's holder of the game's four sprite atlases (country flags, rank icons,
// ingredient icons by ingredient key, dish pictures by dish key). Placed by the game scene the
// first time it loads, which sets the atlases, and kept over later loads; Instance() finds the
// active one and never creates one.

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
