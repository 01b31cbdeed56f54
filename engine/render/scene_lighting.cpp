/*
 * Looks up the settings on each call and returns a copy, so changing the result leaves the
 * component untouched.
 */
#include "engine/render/scene_lighting.h"

#include "engine/core/world.h"

namespace engine {

LightingSettings SceneLighting::Current() {
    if (!World::HasCurrent()) return {};
    const SceneLighting* lighting = World::Current().FindObjectOfType<SceneLighting>();
    return lighting ? lighting->Settings() : LightingSettings{};
}

}  // namespace engine
