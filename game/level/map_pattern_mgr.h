#pragma once
// MapPatternMgr: builds map patterns from their resources ("MapPattern/Pattern{0}"), taking
// their units from the object pools, and lays a sequence of patterns end to end along one
// axis with a random gap of 3 to 6 between neighbours until an extent is filled.
//
// A pattern resource that is missing or cannot be read writes one error line and builds
// nothing; CreateMap goes on with the next index as if the broken one were not in the list.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/pattern_type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MapPattern;

class MapPatternMgr : public engine::Component {
public:
    // Builds one pattern under a new root "Pattern{idx}" at the scene's root; nullptr when its
    // resource is missing or broken. The root is not recorded anywhere.
    MapPattern* CreatePatten(int32_t patternIdx);
    // Forgets the roots of the last map, then lays the patterns in order, under mapRoot, from
    // the world coordinate of initPosTans on the axis while the cursor is below
    // maxExtendValue. Each root stands on the axis through the world origin. A pattern
    // without an "EndPos" unit has no length: it is taken apart again with an error line.
    void CreateMap(const std::vector<int32_t>& patternIdxs, const engine::Transform& initPosTans,
                   PatternExtendType extendType, float maxExtendValue, engine::Transform* mapRoot);
    // Returns the pooled units of the last map's patterns to their pools, then destroys the
    // pattern roots, and forgets them.
    void Reset();
    // The editor preview: builds DebugPatternIdx and says so.
    void EditorLoadPattern();

    const std::vector<engine::Ref<engine::GameObject>>& PatternRoots() const { return m_patternRoots; }

    // Set in the editor.
    int32_t DebugPatternIdx = 0;

private:
    engine::GameObject* GetObj(const std::string& objPath);

    std::vector<engine::Ref<engine::GameObject>> m_patternRoots;
};
