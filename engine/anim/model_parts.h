#pragma once
// ModelParts: the parts of a model that clips move, found by name among the descendants of the
// model's root and bound on first use, each with the rest placement it had when bound.

#include "engine/anim/part_transform.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ModelParts {
public:
    struct Part {
        std::string name;
        Ref<Transform> transform;  // empty when no descendant has the name
        PartTransform rest;
    };

    // The model whose descendants are searched; set before the first lookup.
    void SetRoot(Transform& root) { m_root = &root; }

    // The part's index; a name met for the first time is looked up (once, with a warning when
    // no descendant has it).
    int IndexOf(std::string_view name);
    const Part& At(int index) const { return m_parts[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(m_parts.size()); }

    // Puts every bound part that still exists at the placements, index for index.
    void Apply(const std::vector<PartTransform>& placements) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    Transform* m_root = nullptr;
    std::vector<Part> m_parts;
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> m_index;
};

}  // namespace engine
