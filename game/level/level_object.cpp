/*
 * Walks one z down the track and lays each piece where it stands: the place before the first door
 * pair, then each pair followed by the place after it, then the coin gate course and the stage.
 * CreatevLevel owns z; LayPlace and LayPatterns move it by reference past what they lay, while
 * LayDoorPair only uses it. What is laid is noted in m_layout, which the course receives once
 * pairs, patterns and gate rows are in it.
 */
#include "game/level/level_object.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/cooking/food_manager.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/level/binary_door.h"
#include "game/level/coin_gate_course.h"
#include "game/level/final_result_scene.h"
#include "game/level/map_pattern.h"
#include "game/level/map_pattern_mgr.h"

#include <algorithm>
#include <limits>

namespace {

// The slot's patterns in laying order: all of them, or `pick` drawn at random in the list's order.
std::vector<int32_t> PatternsToLay(const PatternSlotPlan& slot) {
    std::vector<int32_t> idxs = slot.patterns;
    if (slot.pick <= 0) return idxs;
    // Drops random entries until `pick` are left, which keeps the list's order: {4, 7, 9} with
    // pick 2 may become {4, 9}. A pick at or above the length drops nothing.
    while (static_cast<int32_t>(idxs.size()) > slot.pick)
        idxs.erase(idxs.begin() + engine::Random::Range(0, static_cast<int>(idxs.size())));
    return idxs;
}

}  // namespace

void LevelObject::CreatevLevel(const std::string& recipeId, const LevelBand& band) {
    m_levelRecipeId = recipeId;
    m_doorDistance = band.tuning.doorPairSpacing;
    m_layout = {};
    std::vector<std::string> keys = Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(recipeId);
    Kavo::Utils::ShuffleUtility::Shuffle(keys);
    const auto pairCount = static_cast<int32_t>(keys.size());
    float z = m_initPos ? m_initPos->Position().z : 0.0f;
    LayPlace(band, 0, pairCount, z);
    for (int32_t i = 0; i < pairCount; ++i) {
        LayDoorPair(keys[static_cast<size_t>(i)], z);
        // With a spacing of 10 and a start at 0, two pairs stand at 0 and 10 and the plain level's
        // stage at 20; a gate row after pair 1 takes 10 and moves the second pair to 20 and the
        // stage to 30.
        z += m_doorDistance;
        LayPlace(band, i + 1, pairCount, z);
    }
    if (m_coinGateCourse) m_coinGateCourse->Lay(m_layout, band, m_doorDistance, z);
    m_layout.stageZ = z;
    if (m_finalResultScene) {
        engine::Transform& stage = m_finalResultScene->GetTransform();
        const glm::vec3 p = stage.Position();
        stage.SetPosition({p.x, p.y, z});
    }
}

void LevelObject::LayDoorPair(const std::string& ingredient, float z) {
    if (!m_binaryDoorObject) return;
    engine::GameObject* clone = engine::World::Current().Clone(m_binaryDoorObject->GetGameObject());
    BinaryDoor* door = clone ? clone->GetComponent<BinaryDoor>() : nullptr;
    if (!door) return;
    door->Init(m_levelRecipeId, ingredient);
    engine::Transform& t = clone->GetTransform();
    const glm::vec3 p = t.Position();
    t.SetPosition({p.x, p.y, z});
    clone->SetActive(true);
    m_layout.doorPairZ.push_back(z);
}

void LevelObject::LayPlace(const LevelBand& band, int32_t place, int32_t pairCount, float& z) {
    const auto standsHere = [place, pairCount](int32_t after) {
        // The last place also takes whatever names a later pair: in a level of 3 pairs, 7 and
        // kAfterLastDoorPair both stand at place 3.
        return after == place || (place == pairCount && after > pairCount);
    };
    for (const PatternSlotPlan& slot : band.patterns)
        if (standsHere(slot.afterDoorPair)) LayPatterns(slot, z);
    for (const GateRowPlan& row : band.gates) {
        if (!standsHere(row.afterDoorPair)) continue;
        m_layout.gateRows.push_back({z, row});
        z += m_doorDistance;
    }
}

void LevelObject::LayPatterns(const PatternSlotPlan& slot, float& z) {
    if (!m_mapPatternMgr) return;
    // Made once, as a child of the level, and moved for each later slot.
    if (!m_patternCursor) {
        engine::World& world = engine::World::Current();
        m_patternCursor = &world.CreateGameObject("PatternCursor", &GetTransform()).GetTransform();
    }
    m_patternCursor->SetPosition({0.0f, 0.0f, z});
    m_mapPatternMgr->CreateMap(PatternsToLay(slot), *m_patternCursor, PatternExtendType::Extend_Z,
                               std::numeric_limits<float>::max(), &GetTransform());
    float end = z;
    for (const engine::Ref<engine::GameObject>& root : m_mapPatternMgr->PatternRoots()) {
        const MapPattern* pattern = root ? root->GetComponent<MapPattern>() : nullptr;
        if (!pattern) continue;
        // The furthest end counts: a root at 20 with its end 15 further on gives 35, and a spacing
        // of 10 puts the next piece at 45.
        end = std::max(end, root->GetTransform().Position().z + pattern->EndPos()->GetTransform().LocalPosition().z);
        m_layout.patternRoots.push_back(root);
    }
    // The way on to the next piece is as long as the way from a door pair to the next.
    if (end > z) z = end + m_doorDistance;
}
