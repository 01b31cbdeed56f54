/*
 * Builds the rank board and the row it clones. The board's builder fetches the row by its template
 * path, so that template must be registered first. Rows go into a column under the title, while
 * the prototype stays directly under the root. Texts and pictures start empty, and the components
 * get pointers to what they must fill.
 */
#include "game/scenes/runner_io_end_ui_builder.h"

#include "game/scenes/rank_templates.h"
#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/player_rank_unit.h"
#include "game/ui/player_rank_unit_column.h"
#include "game/ui/runner_io_end_ui.h"

#include <glm/glm.hpp>

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

// Opaque, so the dish and the judge behind the board never show through a row.
constexpr glm::vec4 kRivalRow = palette::kWhite;
constexpr glm::vec4 kPlayerRow = palette::kGold;
constexpr glm::vec2 kTop{0.5f, 1.0f};

constexpr float kRowWidth = 980.0f;
constexpr float kRowHeight = 130.0f;
constexpr float kRowGap = 20.0f;
constexpr float kRowCorner = 30.0f;

}  // namespace

GameObject& BuildPlayerRankUnit(World& world) {
    GameObject& row = Element(world, "PlayerRankUnit", nullptr, {0, 0}, {kRowWidth, kRowHeight}, kTop);
    RectOf(row).SetPivot(kTop);  // the column places each row by its top edge
    auto& unit = row.AddComponent<PlayerRankUnit>();
    // The content has its own transform and fade group below the row, so animating it doesn't
    // disturb the place the column gives the row.
    GameObject& content = Stretched(world, "Root", &row);
    unit.m_root = &content.GetTransform();
    unit.m_group = &content.AddComponent<engine::CanvasGroup>();
    GameObject& normalBg = Stretched(world, "NormalBg", &content);
    AddImage(normalBg, kRivalRow, kRowCorner);
    unit.m_normalBg = &normalBg;
    // Only the rival background starts visible; the player's row has to swap the two.
    GameObject& playerBg = Inactive(Stretched(world, "PlayerBg", &content));
    AddImage(playerBg, kPlayerRow, kRowCorner);
    unit.m_playerBg = &playerBg;

    // The icon takes its sprite's own size when shown.
    unit.m_rankImg = &AddImage(Inactive(Element(world, "RankImg", &content, {-400, 0}, {110, 110})), kWhite);
    // The number shares its spot with the rank icon and both start hidden, so a row shows no place
    // until one of them is switched on.
    GameObject& rankNum = Inactive(Element(world, "RankNumTxt", &content, {-400, 0}, {140, 110}));
    unit.m_rankNumTxt = &AddLabel(rankNum, "", 60, kInk);
    unit.m_flagImg = &AddImage(Element(world, "FlagImg", &content, {-280, 0}, {96, 72}), kWhite);
    GameObject& name = Element(world, "NameTxt", &content, {-10, 0}, {420, 110});
    unit.m_nameTxt = &AddLabel(name, "", 52, kInk, engine::TextAnchor::MiddleLeft);
    // The row's half width is 490. The name ends at 200, this box runs from 225 to 455, and right
    // alignment keeps the coins in line from row to row.
    GameObject& coins = Element(world, "CoinTxt", &content, {340, 0}, {230, 110});
    unit.m_coinTxt = &AddLabel(coins, "", 52, kInk, engine::TextAnchor::MiddleRight);
    return row;
}

GameObject& BuildRunnerIOEndUI(World& world) {
    GameObject& root = Stretched(world, "RunnerIOEndUI", nullptr);
    auto& board = root.AddComponent<RunnerIOEndUI>();
    board.m_group = &root.AddComponent<engine::CanvasGroup>();
    AddImage(Stretched(world, "Shade", &root), kShade);

    GameObject& title = Element(world, "Title", &root, {0, 700}, {1000, 120});
    AddOutlinedLabel(title, "Ranking", 88, 4.0f);

    // The five rows under the title, clear of it.
    constexpr float kRowPitch = kRowHeight + kRowGap;
    // The pitch is 130 + 20 = 150, so five rows need 750 units. Centred at 160, the column's top
    // is at 535, below the title's lower edge at 640.
    GameObject& unitRoot =
        Element(world, "UnitRoot", &root, {0, 160}, {kRowWidth, RunnerIOEndUI::kRowCount * kRowPitch});
    unitRoot.AddComponent<PlayerRankUnitColumn>().Spacing = kRowPitch;
    board.m_unitRoot = &unitRoot.GetTransform();

    // The row the board clones, kept outside the column.
    board.m_unit = Prototype<PlayerRankUnit>(world, kPlayerRankUnitPath, root);

    GameObject& next = Inactive(Element(world, "Continue", &root, {0, -700}, kButtonSize));
    // A group of its own lets the button fade in apart from the board's group.
    next.AddComponent<engine::CanvasGroup>();
    board.m_continueBtn = &BindClick(AddButton(world, next, "Continue"), board, &RunnerIOEndUI::OnClickContinue);
    return root;
}
