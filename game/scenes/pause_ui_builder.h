#pragma once
// The "UI/PauseUI" window: a panel over a dim, with Resume, the sound switch and the choice of
// controls; and the HUD's pause button that opens it.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildPauseUI(engine::World& world);
// The pause button in the top left corner of the HUD.
void AddPauseButton(engine::World& world, engine::GameObject& hud);
