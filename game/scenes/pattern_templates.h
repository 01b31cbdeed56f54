#pragma once
// The map patterns' unit templates, one per PatternType under its name: "Obstacle", a solid
// block on the ground that the runner has to steer around.

namespace engine {
class World;
}

void RegisterPatternTemplates(engine::World& world);
