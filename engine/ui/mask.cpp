/*
 * Tests a world point against the mask's rectangle; a mask that is off or has no RectTransform
 * clips nothing.
 */
#include "engine/ui/mask.h"

#include "engine/core/rect_transform.h"

namespace engine {

bool Mask::ClipsWorldPoint(const glm::vec3& world) const {
    if (!IsActiveAndEnabled()) return false;
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    return rect && !rect->ContainsWorldPoint(world);
}

}  // namespace engine
