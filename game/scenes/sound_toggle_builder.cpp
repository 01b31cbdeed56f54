#include "game/scenes/sound_toggle_builder.h"

#include "game/scenes/ui_builders.h"
#include "game/ui/sound_toggle.h"

using namespace ui_builders;

void AddSoundToggle(engine::World& world, engine::GameObject& screen) {
    constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
    // A thumb's target: 160 units stay 45 CSS pixels tall on a phone page only 360 wide.
    engine::GameObject& object = Element(world, "SoundToggle", &screen, {230, -130}, {380, 160}, kTopLeft);
    engine::Button& button = AddButton(world, object, SoundToggle::ON_TEXT);
    auto& toggle = object.AddComponent<SoundToggle>();
    toggle.m_caption = object.GetComponentInChildren<engine::Text>(true);
    BindClick(button, toggle, &SoundToggle::OnClick);
}
