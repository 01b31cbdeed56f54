#pragma once
// The coin burst: one flying coin, the "UI/CommonMoneyAnimUnit" unit, and the burst that
// clones it.

#include <glm/glm.hpp>

#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

class CommonMoneyAnimUI;

inline const std::string kCoinTemplate = "UI/CommonMoneyAnimUnit";

engine::GameObject& BuildCoin(engine::World& world);

// A coin burst at `position` in its parent, with the coin it clones.
CommonMoneyAnimUI& AddMoneyAnim(engine::World& world, engine::GameObject& parent, glm::vec2 position);
