/*
 * Builds the row, board, name-entry and name-tag templates and registers each under its path. A
 * builder makes the root, adds the component that drives it, then creates the child elements and
 * stores pointers to them in that component's fields, so the component finds its parts without
 * searching. Elements made later draw over earlier ones, which is why shades and backgrounds come
 * first. The board depends on the row template, because it instantiates a copy of it as the source
 * of its rows.
 */
#include "game/scenes/rank_templates.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"
#include "game/ui/player_name_ui.h"
#include "game/ui/player_rank_unit.h"
#include "game/ui/player_rank_unit_column.h"
#include "game/ui/runner_io_end_ui.h"
#include "game/ui/runner_io_start_ui.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

constexpr glm::vec4 kRivalRow = palette::kPanel;
constexpr glm::vec4 kPlayerRow = palette::kGold;
constexpr glm::vec4 kPlaceholderInk = palette::Rgb(0x3D405B, 0.45f);
constexpr glm::vec4 kNameTagBg = palette::Rgb(0x3D405B, 0.6f);
constexpr glm::vec2 kTop{0.5f, 1.0f};

constexpr int kNameCharacterLimit = 12;
constexpr float kRowHeight = 130.0f;
constexpr float kRowGap = 20.0f;
constexpr float kRowCorner = 30.0f;
constexpr float kNameTagScale = 0.01f;

GameObject& BuildPlayerRankUnit(World& world) {
    GameObject& row = Element(world, "PlayerRankUnit", nullptr, {0, 0}, {920, kRowHeight}, kTop);
    RectOf(row).SetPivot(kTop);  // the column places each row by its top edge
    auto& unit = row.AddComponent<PlayerRankUnit>();
    GameObject& content = Stretched(world, "Root", &row);
    unit.m_root = &content.GetTransform();
    // Both backgrounds fill the same rectangle. The rival one starts active and the player one
    // inactive, so an untouched row looks like a rival's, and a switch to the player's look has to
    // turn on the second.
    GameObject& normalBg = Stretched(world, "NormalBg", &content);
    AddImage(normalBg, kRivalRow, kRowCorner);
    unit.m_normalBg = &normalBg;
    GameObject& playerBg = Inactive(Stretched(world, "PlayerBg", &content));
    AddImage(playerBg, kPlayerRow, kRowCorner);
    unit.m_playerBg = &playerBg;

    // The icon takes its sprite's own size when shown.
    unit.m_rankImg = &AddImage(Inactive(Element(world, "RankImg", &content, {-370, 0}, {110, 110})), kWhite);
    // The number shares the icon's centre at x -370, and both start inactive, so a row shows no
    // rank until one of them is switched on. Showing both would draw the number over the icon.
    GameObject& rankNum = Inactive(Element(world, "RankNumTxt", &content, {-370, 0}, {140, 110}));
    unit.m_rankNumTxt = &AddLabel(rankNum, "", 60, kInk);
    // The name box runs from 80 - 320 = -240 to 400, which clears the rank box ending at -300 and
    // stays inside the row's half width of 460.
    GameObject& name = Element(world, "NameTxt", &content, {80, 0}, {640, 110});
    unit.m_nameTxt = &AddLabel(name, "", 56, kInk, engine::TextAnchor::MiddleLeft);
    return row;
}

// --- the rank board ---

GameObject& BuildRunnerIOEndUI(World& world) {
    GameObject& root = Stretched(world, "RunnerIOEndUI", nullptr);
    auto& board = root.AddComponent<RunnerIOEndUI>();
    AddImage(Stretched(world, "Shade", &root), kShade);

    GameObject& title = Element(world, "Title", &root, {0, 700}, {1000, 120});
    AddOutlinedLabel(title, "Ranking", 88, 4.0f);

    // Room for the five rows under the title.
    constexpr float kRowPitch = kRowHeight + kRowGap;
    // With five rows the column is 5 x 150 = 750 high and, centred on y 260, reaches from 635 down
    // to -115. The title's lower edge is at 640, so a taller row or gap would run into it.
    GameObject& unitRoot = Element(world, "UnitRoot", &root, {0, 260}, {920, RunnerIOEndUI::kRowCount * kRowPitch});
    // The spacing is the full pitch from one top edge to the next, 130 + 20 = 150, and not just
    // the gap of 20.
    unitRoot.AddComponent<PlayerRankUnitColumn>().Spacing = kRowPitch;
    board.m_unitRoot = &unitRoot.GetTransform();

    // The row the board clones, kept outside the column.
    board.m_unit = Prototype<PlayerRankUnit>(world, kPlayerRankUnitPath, root);

    // Starts hidden with its click already bound, so showing the button is enough to make it work.
    GameObject& next = Inactive(Element(world, "Continue", &root, {0, -700}, kButtonSize));
    board.m_continueBtn = &BindClick(AddButton(world, next, "Continue"), board, &RunnerIOEndUI::OnClickContinue);
    return root;
}

// --- the name entry ---

GameObject& BuildRunnerIOStartUI(World& world) {
    GameObject& root = Stretched(world, "RunnerIOStartUI", nullptr);
    auto& panel = root.AddComponent<RunnerIOStartUI>();
    AddImage(Stretched(world, "Shade", &root), kShade);

    GameObject& title = Element(world, "Title", &root, {0, 300}, {1000, 100});
    AddOutlinedLabel(title, "Your name", 72, 3.0f);

    GameObject& field = Element(world, "NameInput", &root, {0, 120}, {760, 130});
    // The image is added directly because AddImage would turn off its raycast target, and the
    // field needs a picture that takes the tap.
    auto& fieldBg = field.AddComponent<engine::Image>();
    fieldBg.SetColor(kWhite);
    fieldBg.SetCornerRadius(30.0f);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetCharacterLimit(kNameCharacterLimit);
    // Text and placeholder fill the same rectangle. AddLabel keeps both from taking the pointer,
    // so a tap on either goes to the field's own image.
    input.SetTextComponent(&AddLabel(Stretched(world, "Text", &field), "", 60, kInk));
    input.SetPlaceholder(&AddLabel(Stretched(world, "Placeholder", &field), "Type a name", 60, kPlaceholderInk));
    // Stored once per edit, when the player is done typing.
    input.OnEndEdit().AddListener([target = engine::Ref<RunnerIOStartUI>(panel)](const std::string&) {
        if (target) target->OnChangeName();
    });
    panel.m_nameInput = &input;

    GameObject& start = Element(world, "Start", &root, {0, -120}, kButtonSize);
    BindClick(AddButton(world, start, "Start"), panel, &RunnerIOStartUI::OnClickStart);
    return root;
}

// --- the name tag ---

GameObject& BuildPlayerNameUI(World& world) {
    GameObject& tag = Element(world, "PlayerNameUI", nullptr, {0, 0}, {420, 90});
    // Scaling the root shrinks everything below it alike: the 420 x 90 tag becomes 4.2 x 0.9 world
    // units, while its children are still laid out in canvas units.
    tag.GetTransform().SetLocalScale(glm::vec3(kNameTagScale));
    auto& nameTag = tag.AddComponent<PlayerNameUI>();
    AddImage(Stretched(world, "Bg", &tag), kNameTagBg, 45.0f);
    // The flag ends at -150 + 48 = -102 and the name begins at 50 - 150 = -100, so widening either
    // one makes them overlap.
    nameTag.m_flag = &AddImage(Element(world, "Flag", &tag, {-150, 0}, {96, 72}), kWhite);
    GameObject& name = Element(world, "NameTxt", &tag, {50, 0}, {300, 80});
    nameTag.m_nameTxt = &AddLabel(name, "", 44, kWhite, engine::TextAnchor::MiddleLeft);
    AddOutline(name, 2.0f);
    return tag;
}

}  // namespace

// The row must be registered before the board is built, since the board's builder instantiates it
// by path and is left with a null prototype if that yields no object.
void RegisterRankTemplates(World& world) {
    world.RegisterTemplate(kPlayerRankUnitPath, BuildPlayerRankUnit);
    world.RegisterTemplate(kRunnerIOEndUIPath, BuildRunnerIOEndUI);
    world.RegisterTemplate(kRunnerIOStartUIPath, BuildRunnerIOStartUI);
    world.RegisterTemplate(kPlayerNameUIPath, BuildPlayerNameUI);
}
