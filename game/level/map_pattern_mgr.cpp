/*
 * Turns pattern resources into placed game objects and strings them along an axis. CreatePatten
 * reads a resource, makes a root and hangs the units under it, noting in the MapPattern which came
 * from a pool. CreateMap calls it per index, measures each pattern by its end marker and moves a
 * cursor on; the roots it lays go into m_patternRoots, the list that Reset works through. A
 * pattern built by CreatePatten alone is not in that list, so Reset does not reach it.
 */
#include "game/level/map_pattern_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"
#include "game/level/base_pattern.h"
#include "game/level/map_pattern.h"
#include "game/ui/consts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

const std::string kEndPosName = "EndPos";

std::string PatternPath(int32_t patternIdx) {
    // fmt::runtime skips fmt's compile-time check of the format string, so a wrong placeholder in
    // the constant would show only at run time.
    return fmt::format(fmt::runtime(Consts::Resource::MapPattern), patternIdx);
}

bool IsPatternTypeName(const std::string& unitName) {
    const auto types = EnumHelper::ToEnumerable<PatternType>();
    // The match is exact, case included: "Obstacle" is a pooled unit, "obstacle" is not.
    return std::any_of(types.begin(), types.end(),
                       [&](PatternType type) { return EnumHelper::Name(type) == unitName; });
}

// The component of a vector that an axis selects; nothing for a value outside the enumeration.
std::optional<int> AxisOf(PatternExtendType extendType) {
    switch (extendType) {
        case PatternExtendType::Extend_X: return 0;
        case PatternExtendType::Extend_Y: return 1;
        case PatternExtendType::Extend_Z: return 2;
    }
    return std::nullopt;
}

}  // namespace

MapPattern* MapPatternMgr::CreatePatten(int32_t patternIdx) {
    engine::World& world = GetGameObject().GetWorld();
    const std::string path = PatternPath(patternIdx);
    const std::optional<std::string> text = world.GetResources().LoadText(path);
    if (!text) {
        engine::Log::Error("no this pattern idx = {0} can load", patternIdx);
        return nullptr;
    }
    std::string problem;
    // The whole text is read before the root is created, so a broken resource leaves no half-built
    // pattern in the world.
    std::optional<std::vector<PatternEditorData>> datas = ReadPatternEditorDatas(*text, problem);
    if (!datas) {
        engine::Log::Error("broken pattern {0}: {1}", path, problem);
        return nullptr;
    }

    engine::GameObject& root = world.CreateGameObject(fmt::format("Pattern{0}", patternIdx));
    MapPattern& pattern = root.AddComponent<MapPattern>();
    pattern.SetDatas(std::move(*datas));
    for (const PatternEditorData& data : pattern.Datas()) {
        engine::GameObject* unit = nullptr;
        if (IsPatternTypeName(data.UnitName)) {
            unit = GetObj(data.UnitName);
            if (!unit) continue;  // the pool has said why
            // Noted so that the unit can go back to its pool instead of being destroyed together
            // with the root.
            pattern.AddPooledUnit(*unit);
            if (auto* settings = unit->GetComponent<BasePattern>()) settings->InitPackData(data.PackData);
        } else if (data.UnitName == kEndPosName) {
            unit = &world.CreateGameObject(kEndPosName);
            pattern.SetEndPos(unit);
        } else {
            continue;
        }
        engine::Transform& placed = unit->GetTransform();
        // Pos and Rotation are relative to the pattern's root, so they are set as local values
        // after the parenting, and the unit moves along when CreateMap places the root.
        placed.SetParent(&root.GetTransform(), false);
        placed.SetLocalPosition(data.Pos);
        placed.SetLocalEulerAngles(data.Rotation);
    }
    return &pattern;
}

void MapPatternMgr::CreateMap(const std::vector<int32_t>& patternIdxs, const engine::Transform& initPosTans,
                              PatternExtendType extendType, float maxExtendValue, engine::Transform* mapRoot) {
    // Only the list is emptied; the objects of an earlier map stay in the world unless Reset ran
    // first.
    m_patternRoots.clear();
    const std::optional<int> axis = AxisOf(extendType);
    float cursor = axis ? initPosTans.Position()[*axis] : 0.0f;
    // The cursor is where the next pattern starts, so the last one may reach past maxExtendValue.
    // From 0 with a limit of 25, lengths of 10 and gaps of 4 put patterns at 0 and 14; the cursor
    // is then 28 and the loop ends.
    for (size_t i = 0; i < patternIdxs.size() && cursor < maxExtendValue; ++i) {
        MapPattern* pattern = CreatePatten(patternIdxs[i]);
        if (!pattern) continue;
        const engine::GameObject* endPos = pattern->EndPos();
        if (!endPos) {
            engine::Log::Error("broken pattern {0}: no {1} unit, so it is not laid", PatternPath(patternIdxs[i]),
                               kEndPosName);
            pattern->RecoverUnitsAndDestroy();
            continue;
        }
        engine::Transform& root = pattern->GetTransform();
        root.SetParent(mapRoot, false);
        float length = 0.0f;
        // Without a valid axis the root is not positioned and the length stays 0, so the gaps
        // alone move the cursor.
        if (axis) {
            glm::vec3 position(0.0f);
            position[*axis] = cursor;
            // This is a world position set after the parenting, so mapRoot's own place does not
            // shift the pattern.
            root.SetPosition(position);
            length = endPos->GetTransform().LocalPosition()[*axis];
        }
        const float gap = engine::Random::Range(3.0f, 6.0f);
        m_patternRoots.emplace_back(pattern->GetGameObject());
        cursor += length + gap;
    }
}

void MapPatternMgr::Reset() {
    for (const engine::Ref<engine::GameObject>& listed : m_patternRoots) {
        engine::GameObject* root = listed.Get();
        // A root may have been destroyed since it was laid, so its reference is tested before use.
        if (!root || root->IsDestroyPending()) continue;
        if (auto* pattern = root->GetComponent<MapPattern>()) pattern->RecoverUnitsAndDestroy();
    }
    m_patternRoots.clear();
}

void MapPatternMgr::EditorLoadPattern() {
    if (CreatePatten(DebugPatternIdx)) engine::Log::Info("Load pattern {0} finish", DebugPatternIdx);
}

engine::GameObject* MapPatternMgr::GetObj(const std::string& objPath) {
    return Kavo::Singleton<Kavo::Pool::PoolManager>::Instance().GetObject(objPath);
}
