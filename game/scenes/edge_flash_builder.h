#pragma once
// The red edges a wrong pickup flashes round the screen: four strips along the sides under one
// canvas group, clear until a flash.

namespace engine {
class CanvasGroup;
class GameObject;
class World;
}  // namespace engine

engine::CanvasGroup& AddEdgeFlash(engine::World& world, engine::GameObject& canvas);
