#pragma once
// The "UI/PopupMsg" window: a short message that rises and fades.

namespace engine {
class GameObject;
class World;
}  // namespace engine

engine::GameObject& BuildPopupMsg(engine::World& world);
