#include "game/scenes/rank_templates.h"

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

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.22f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kRivalRow{1.0f, 0.97f, 0.9f, 1.0f};
constexpr glm::vec4 kPlayerRow{1.0f, 0.82f, 0.2f, 1.0f};
constexpr glm::vec4 kGreen{0.33f, 0.76f, 0.36f, 1.0f};
constexpr glm::vec4 kPlaceholderInk{0.22f, 0.16f, 0.12f, 0.45f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};

constexpr int kNameCharacterLimit = 12;
constexpr float kRowHeight = 130.0f;
constexpr float kRowGap = 20.0f;
constexpr float kNameTagScale = 0.01f;

engine::RectTransform& RectOf(GameObject& object) { return static_cast<engine::RectTransform&>(object.GetTransform()); }

// A UI element of the given size at `position` from its anchor in the parent; a template's root
// has no parent.
GameObject& Element(World& world, std::string name, GameObject* parent, glm::vec2 position, glm::vec2 size,
                    glm::vec2 anchor = kCentre) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& Stretched(World& world, std::string name, GameObject* parent) {
    GameObject& object = world.CreateUIObject(std::move(name), parent ? &parent->GetTransform() : nullptr);
    engine::RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

// Decorations never take the pointer, so they cannot swallow a tap meant for a control.
engine::Image& AddImage(GameObject& object, const glm::vec4& color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddLabel(GameObject& object, std::string text, int fontSize, const glm::vec4& color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

void AddOutline(GameObject& object, float width) {
    auto& outline = object.AddComponent<engine::Outline>();
    outline.SetEffectColor({0.0f, 0.0f, 0.0f, 0.75f});
    outline.SetEffectDistance({width, -width});
}

// A labelled button whose picture takes the pointer; a click calls `onClick` on the component
// while it lives.
template <class Owner>
engine::Button& AddButton(World& world, GameObject& object, std::string caption, Owner& owner,
                          void (Owner::*onClick)()) {
    object.AddComponent<engine::Image>().SetColor(kGreen);
    GameObject& label = Stretched(world, "Label", &object);
    AddLabel(label, std::move(caption), 56, kWhite);
    AddOutline(label, 2.0f);
    auto& button = object.AddComponent<engine::Button>();
    button.OnClick().AddListener([target = engine::Ref<Owner>(owner), onClick] {
        if (target) (target.Get()->*onClick)();
    });
    return button;
}

GameObject& Inactive(GameObject& object) {
    object.SetActive(false);
    return object;
}

// --- the row of the board ---

// The backgrounds sit on the sliding content, so the whole row slides in.
GameObject& BuildPlayerRankUnit(World& world) {
    GameObject& row = Element(world, "PlayerRankUnit", nullptr, {0, 0}, {920, kRowHeight}, kTop);
    RectOf(row).SetPivot(kTop);  // the column places each row by its top edge
    auto& unit = row.AddComponent<PlayerRankUnit>();
    GameObject& content = Stretched(world, "Root", &row);
    unit.m_root = &content.GetTransform();
    GameObject& normalBg = Stretched(world, "NormalBg", &content);
    AddImage(normalBg, kRivalRow);
    unit.m_normalBg = &normalBg;
    GameObject& playerBg = Inactive(Stretched(world, "PlayerBg", &content));
    AddImage(playerBg, kPlayerRow);
    unit.m_playerBg = &playerBg;

    // The icon takes its sprite's own size when shown.
    unit.m_rankImg = &AddImage(Inactive(Element(world, "RankImg", &content, {-370, 0}, {110, 110})), kWhite);
    GameObject& rankNum = Inactive(Element(world, "RankNumTxt", &content, {-370, 0}, {140, 110}));
    unit.m_rankNumTxt = &AddLabel(rankNum, "", 60, kInk);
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
    AddLabel(title, "Ranking", 88, kWhite);
    AddOutline(title, 4.0f);

    // Room for the five rows under the title.
    constexpr float kRowPitch = kRowHeight + kRowGap;
    GameObject& unitRoot = Element(world, "UnitRoot", &root, {0, 260}, {920, RunnerIOEndUI::kRowCount * kRowPitch});
    unitRoot.AddComponent<PlayerRankUnitColumn>().Spacing = kRowPitch;
    board.m_unitRoot = &unitRoot.GetTransform();

    // The row the board clones, kept inactive outside the column.
    GameObject* prototype = world.Instantiate(kPlayerRankUnitPath, &root.GetTransform());
    if (prototype) {
        prototype->SetActive(false);
        board.m_unit = prototype->GetComponent<PlayerRankUnit>();
    }

    GameObject& next = Inactive(Element(world, "Continue", &root, {0, -700}, {460, 140}));
    board.m_continueBtn = &AddButton(world, next, "Continue", board, &RunnerIOEndUI::OnClickContinue);
    return root;
}

// --- the name entry ---

GameObject& BuildRunnerIOStartUI(World& world) {
    GameObject& root = Stretched(world, "RunnerIOStartUI", nullptr);
    auto& panel = root.AddComponent<RunnerIOStartUI>();
    AddImage(Stretched(world, "Shade", &root), kShade);

    GameObject& title = Element(world, "Title", &root, {0, 300}, {1000, 100});
    AddLabel(title, "Your name", 72, kWhite);
    AddOutline(title, 3.0f);

    GameObject& field = Element(world, "NameInput", &root, {0, 120}, {760, 130});
    field.AddComponent<engine::Image>().SetColor(kWhite);
    auto& input = field.AddComponent<engine::InputField>();
    input.SetCharacterLimit(kNameCharacterLimit);
    input.SetTextComponent(&AddLabel(Stretched(world, "Text", &field), "", 60, kInk));
    input.SetPlaceholder(&AddLabel(Stretched(world, "Placeholder", &field), "Type a name", 60, kPlaceholderInk));
    // Stored once per edit, when the player is done typing.
    input.OnEndEdit().AddListener([target = engine::Ref<RunnerIOStartUI>(panel)](const std::string&) {
        if (target) target->OnChangeName();
    });
    panel.m_nameInput = &input;

    GameObject& start = Element(world, "Start", &root, {0, -120}, {460, 140});
    AddButton(world, start, "Start", panel, &RunnerIOStartUI::OnClickStart);
    return root;
}

// --- the name tag ---

GameObject& BuildPlayerNameUI(World& world) {
    GameObject& tag = Element(world, "PlayerNameUI", nullptr, {0, 0}, {420, 90});
    tag.GetTransform().SetLocalScale(glm::vec3(kNameTagScale));
    auto& nameTag = tag.AddComponent<PlayerNameUI>();
    AddImage(Stretched(world, "Bg", &tag), kShade);
    nameTag.m_flag = &AddImage(Element(world, "Flag", &tag, {-150, 0}, {96, 72}), kWhite);
    GameObject& name = Element(world, "NameTxt", &tag, {50, 0}, {300, 80});
    nameTag.m_nameTxt = &AddLabel(name, "", 44, kWhite, engine::TextAnchor::MiddleLeft);
    AddOutline(name, 2.0f);
    return tag;
}

}  // namespace

void RegisterRankTemplates(World& world) {
    world.RegisterTemplate(kPlayerRankUnitPath, BuildPlayerRankUnit);
    world.RegisterTemplate(kRunnerIOEndUIPath, BuildRunnerIOEndUI);
    world.RegisterTemplate(kRunnerIOStartUIPath, BuildRunnerIOStartUI);
    world.RegisterTemplate(kPlayerNameUIPath, BuildPlayerNameUI);
}
