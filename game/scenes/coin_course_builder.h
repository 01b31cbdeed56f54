#pragma once
// The coin crowd's part of the game scene: the small coins that the count gates copy
// ("Gate/CrowdCoin"), the multiplier strip's step ("Gate/MultiplierStep"), and the course
// that stands the band's gate pairs across the track, with the crowd following the chef and
// the strip before the finish.

namespace engine {
class Transform;
class World;
}  // namespace engine
class FinalResultScene;
class LevelObject;

void RegisterCoinCourseTemplates(engine::World& world);

// The crowd follows `chef`; the stage pays the crowd's coins at the result.
void BuildCoinGateCourse(engine::World& world, LevelObject& level, FinalResultScene& stage, engine::Transform& chef);
