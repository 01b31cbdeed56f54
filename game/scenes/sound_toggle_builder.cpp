/*
 * Builds the sound switch from an ordinary button plus a SoundToggle on the same object, which
 * owns the caption and handles the click.
 */
#include "game/scenes/sound_toggle_builder.h"

#include "game/scenes/ui_builders.h"
#include "game/ui/sound_toggle.h"

using namespace ui_builders;

void AddSoundToggle(engine::World& world, engine::GameObject& parent, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor) {
    engine::GameObject& object = Element(world, "SoundToggle", &parent, position, size, anchor);
    engine::Button& button = AddButton(world, object, SoundToggle::ON_TEXT);
    auto& toggle = object.AddComponent<SoundToggle>();
    // The caption exists only after AddButton has run, so this lookup can't move above it.
    toggle.m_caption = object.GetComponentInChildren<engine::Text>(true);
    BindClick(button, toggle, &SoundToggle::OnClick);
}
