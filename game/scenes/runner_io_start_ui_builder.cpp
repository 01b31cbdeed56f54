#include "game/scenes/runner_io_start_ui_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/player_data_mgr.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/runner_io_start_ui.h"

#include <glm/glm.hpp>

#include <string>

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

constexpr glm::vec4 kPlaceholderInk = palette::Rgb(0x3D405B, 0.45f);
constexpr int kNameCharacterLimit = 12;

}  // namespace

GameObject& BuildRunnerIOStartUI(World& world) {
    GameObject& root = Stretched(world, "RunnerIOStartUI", nullptr);
    auto& panel = root.AddComponent<RunnerIOStartUI>();
    // It fades away with the start screen.
    panel.m_group = &root.AddComponent<engine::CanvasGroup>();
    panel.m_fadeTime = kMainGameTuning.startScreenFadeTime;
    // A card over the track, clear of the recipe's name above and of the slide hint below; the
    // rest of the screen still starts the run.
    constexpr float kCardY = 190.0f;
    AddImage(Element(world, "Card", &root, {0, kCardY}, {880, 470}), kPanel, 40.0f);

    GameObject& title = Element(world, "Title", &root, {0, kCardY + 165}, {800, 90});
    AddLabel(title, "Your name", 72, kInk);

    GameObject& field = Element(world, "NameInput", &root, {0, kCardY + 55}, {740, 120});
    auto& fieldBg = field.AddComponent<engine::Image>();
    fieldBg.SetColor(palette::kSkyHorizon);
    fieldBg.SetCornerRadius(30.0f);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetCharacterLimit(kNameCharacterLimit);
    // What can be drawn of the name as it is typed, as the chef's tag will show it.
    auto& typed = AddLabel(Stretched(world, "Text", &field), "", 60, kInk);
    typed.SetFallback(PlayerDataMgr::kDefaultName);
    input.SetTextComponent(&typed);
    input.SetPlaceholder(&AddLabel(Stretched(world, "Placeholder", &field), "Type a name", 60, kPlaceholderInk));
    // Stored once per edit, when the player is done typing.
    input.OnEndEdit().AddListener([target = engine::Ref<RunnerIOStartUI>(panel)](const std::string&) {
        if (target) target->OnChangeName();
    });
    panel.m_nameInput = &input;

    GameObject& start = Element(world, "Start", &root, {0, kCardY - 90}, kButtonSize);
    BindClick(AddButton(world, start, "Start"), panel, &RunnerIOStartUI::OnClickStart);
    GameObject& skip = Element(world, "SkipHint", &root, {0, kCardY - 195}, {800, 50});
    AddSmallLabel(skip, "or tap anywhere to play", 38, kInk);
    return root;
}
