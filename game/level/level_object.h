#pragma once
// LevelObject: lays out the level's track as its band of the level plan says: one door pair
// per ingredient of the recipe type, in random order, a spacing apart; at the places the band
// names, map patterns laid end to end and room for rows of count gates, which the coin gate
// course fills; and the result stage one spacing behind the last of them (past the course's
// multiplier strip, where there is one). The plain level is the door pairs and the stage.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/level_plan.h"
#include "game/level/level_tuning.h"

#include <string>
#include <vector>

class BinaryDoor;
class CoinGateCourse;
class FinalResultScene;
class MapPatternMgr;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Where the track's pieces stand, world z along the track, in running order.
struct LevelLayout {
    struct GateRowPlace {
        float z = 0.0f;
        GateRowPlan row;
    };
    std::vector<float> doorPairZ;
    std::vector<engine::Ref<engine::GameObject>> patternRoots;
    std::vector<GateRowPlace> gateRows;  // the room kept for each of the band's gate rows
    float stageZ = 0.0f;
};

class LevelObject : public engine::Component {
public:
    // Set by the scene builder; the spacing is the band's once a level is laid.
    float m_doorDistance = kDefaultLevelTuning.doorPairSpacing;
    engine::Ref<engine::Transform> m_initPos;
    engine::Ref<FinalResultScene> m_finalResultScene;
    engine::Ref<BinaryDoor> m_binaryDoorObject;
    engine::Ref<MapPatternMgr> m_mapPatternMgr;  // lays the band's map patterns; none laid without it
    engine::Ref<CoinGateCourse> m_coinGateCourse;  // fills the gate rows' room; none stood without it

    // The plain level.
    void CreatevLevel(const std::string& recipeId) { CreatevLevel(recipeId, LevelPlan::PlainLevel()); }
    void CreatevLevel(const std::string& recipeId, const LevelBand& band);
    const LevelLayout& Layout() const { return m_layout; }

private:
    void LayDoorPair(const std::string& ingredient, float z);
    // Lays what the band puts at the place after door pair `place`, moving z past it.
    void LayPlace(const LevelBand& band, int32_t place, int32_t pairCount, float& z);
    void LayPatterns(const PatternSlotPlan& slot, float& z);

    std::string m_levelRecipeId;
    LevelLayout m_layout;
    engine::Ref<engine::Transform> m_patternCursor;
};
