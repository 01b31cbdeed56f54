#pragma once
// MapPattern: the root of a built map pattern, with the units read from its resource, its end
// marker and the pooled units it took, so that they can go back to their pools before the
// pattern is destroyed.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/pattern_editor_data.h"

#include <vector>

namespace engine {
class GameObject;
}

class MapPattern : public engine::Component {
public:
    const std::vector<PatternEditorData>& Datas() const { return m_datas; }
    void SetDatas(std::vector<PatternEditorData> datas) { m_datas = std::move(datas); }
    // The "EndPos" marker; its local position along the laying axis is the pattern's length.
    engine::GameObject* EndPos() const { return m_endPos.Get(); }
    void SetEndPos(engine::GameObject* endPos) { m_endPos = endPos; }

    // Notes a unit taken from a pool.
    void AddPooledUnit(engine::GameObject& unit) { m_pooledUnits.emplace_back(unit); }
    // Returns the pooled units still under the pattern to their pools, then destroys the
    // pattern with what is left under it.
    void RecoverUnitsAndDestroy();

private:
    std::vector<PatternEditorData> m_datas;
    engine::Ref<engine::GameObject> m_endPos;
    std::vector<engine::Ref<engine::GameObject>> m_pooledUnits;
};
