/*
 * Lays out a level along z: one door for each ingredient of the recipe, in shuffled order, then
 * the final stage one spacing beyond the last slot.
 */
#include "game/level/level_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/cooking/food_manager.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/level/binary_door.h"
#include "game/level/final_result_scene.h"

void LevelObject::CreatevLevel(const std::string& recipeId) {
    m_levelRecipeId = recipeId;
    std::vector<std::string> keys = Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(recipeId);
    Kavo::Utils::ShuffleUtility::Shuffle(keys);
    const float startZ = m_initPos ? m_initPos->Position().z : 0.0f;
    engine::World& world = engine::World::Current();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!m_binaryDoorObject) break;
        engine::GameObject* clone = world.Clone(m_binaryDoorObject->GetGameObject());
        BinaryDoor* door = clone ? clone->GetComponent<BinaryDoor>() : nullptr;
        // A failed clone leaves its slot empty, since positions follow i and not the number of
        // doors placed.
        if (!door) continue;
        door->Init(m_levelRecipeId, keys[i]);
        engine::Transform& t = clone->GetTransform();
        const glm::vec3 p = t.Position();
        // With startZ 10, a distance of 20 and three keys, the doors stand at 10, 30 and 50 and
        // the stage at 70.
        t.SetPosition({p.x, p.y, startZ + m_doorDistance * static_cast<float>(i)});
        clone->SetActive(true);
    }
    if (m_finalResultScene) {
        engine::Transform& stage = m_finalResultScene->GetTransform();
        const glm::vec3 p = stage.Position();
        // Without ingredients the stage lands at startZ itself.
        stage.SetPosition({p.x, p.y, startZ + m_doorDistance * static_cast<float>(keys.size())});
    }
}
