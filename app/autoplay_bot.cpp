/*
 * Plays the game by queuing pointer input once per frame, picking its action from the game's
 * state: taps on the start and finish screens, steering while a level runs. To steer, it weighs
 * the next door pair, the next gate row and the obstacle rows, settles on one point on the track
 * and turns that into a finger position. The finger's state carries a tap or a hold from one frame
 * to the next. What is learned or decided about a level is kept until the world's scene load count
 * changes.
 */
#include "app/autoplay_bot.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/raycaster.h"
#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/level/binary_door.h"
#include "game/level/coin_crowd.h"
#include "game/level/gate_arithmetic.h"
#include "game/level/gate_row_places.h"
#include "game/level/ingredient_item.h"
#include "game/level/level_object.h"
#include "game/level/main_game_mgr.h"
#include "game/level/map_pattern.h"
#include "game/level/player_controller.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/runner_io_end_ui.h"
#include "game/ui/ui_mgr.h"

#include <algorithm>
#include <cmath>

namespace {
// Degrees off straight ahead at which the finger has slid its full half screen width.
constexpr float kMaxHeading = 45.0f;
// The chef lines up with its gate this far before the row, so that the coin crowd behind it
// has settled on the gate before it gets there.
constexpr float kGateLineUp = 5.0f;
}  // namespace

void AutoplayBot::BeforeFrame(engine::World& world) {
    engine::Input& input = world.GetInput();
    // A tap spans two frames: pressed in one, released here in the next. This comes before the
    // manager check, so the finger goes up even if the tap has led to a scene without a manager.
    if (m_finger == Finger::Tapping) {
        input.Release();
        m_finger = Finger::Up;
        return;
    }
    MainGameMgr* game = MainGameMgr::Instance();
    if (!game) return;
    // Door ids and gate row indices from the level before could otherwise pass for decisions
    // already made in this one. The new m_levelSeen also differs from m_learnedLevel, which makes
    // NextTarget learn the level afresh.
    if (world.SceneLoadCount() != m_levelSeen) {
        m_levelSeen = world.SceneLoadCount();
        m_wrongTaken = 0;
        m_decidedDoor = 0;
        m_drawnGateRow = SIZE_MAX;
    }
    UIMgr* ui = UIMgr::Instance();
    switch (game->State()) {
        case GameState::Init:
            if (ui)
                if (CommonStartUI* start = ui->GetUI<CommonStartUI>(Consts::UI::CommonStartUI);
                    start && start->Actived() && start->m_tapStartArea && start->m_tapStartArea->ActiveInHierarchy())
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(&start->m_tapStartArea->GetTransform()))
                        TapButtonOf(world, *rect);
            break;
        case GameState::Play:
            Steer(world);
            break;
        case GameState::Finish:
        case GameState::Failed:
            if (m_finger == Finger::Steering) Lift(world);
            if (ui) {
                const FinishUI* finish = ui->GetUI<FinishUI>(Consts::UI::FinishUI);
                // The board gets its turn only when the finish window took no tap, so one frame
                // never presses twice.
                if (!(finish && TapShownButton(world, *finish, finish->m_clickContinue.Get())))
                    // A player reads the board once its rows have landed.
                    if (const RunnerIOEndUI* board = ui->FindUI<RunnerIOEndUI>(Consts::UI::RunnerIOEndUI);
                        board && board->RowsLanded())
                        TapShownButton(world, *board, board->m_continueBtn.Get());
            }
            break;
    }
}

bool AutoplayBot::TapShownButton(engine::World& world, const UIWindow& window, const engine::Button* button) {
    if (!window.Actived() || !button || !button->GetGameObject().ActiveInHierarchy()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button->GetTransform());
    return rect && TapButtonOf(world, *rect);
}

// Presses the target's centre and leaves the release to the next BeforeFrame. Without a centre
// nothing is pressed and m_finger stays as it was, so a later frame can try again.
bool AutoplayBot::TapButtonOf(engine::World& world, const engine::RectTransform& target) {
    const std::optional<glm::vec2> centre = engine::ScreenCenterOf(target);
    if (!centre) return false;
    world.GetInput().MoveTo(*centre);
    world.GetInput().PressAt(*centre);
    m_finger = Finger::Tapping;
    return true;
}

void AutoplayBot::Lift(engine::World& world) {
    world.GetInput().Release();
    m_finger = Finger::Up;
}

void AutoplayBot::Steer(engine::World& world) {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    engine::Input& input = world.GetInput();
    const float width = static_cast<float>(input.ScreenWidth());
    const glm::vec3 position = player->GetTransform().Position();
    // The first frame just puts the finger down; later frames slide it relative to this anchor.
    // m_pressedAtX ties the anchor to the chef's place at that moment, which the drag scheme
    // measures from.
    if (m_finger != Finger::Steering) {
        m_anchor = {width * 0.5f, static_cast<float>(input.ScreenHeight()) * 0.3f};
        input.PressAt(m_anchor);
        m_finger = Finger::Steering;
        m_pressedAtX = position.x;
        return;
    }
    const std::optional<glm::vec2> target = NextTarget(world, position);
    // Past the last door pair: straight on to the finish line.
    const glm::vec2 aim = target.value_or(glm::vec2(0.0f, position.z + 8.0f));
    if (player->m_controlType == PlayerControlType::DragMove) {
        // The chef goes sideways as far as the finger, scaled: the finger stands over the aim.
        const float pixelsPerUnit = width / player->m_dragUnitsPerScreenWidth;
        input.MoveTo({m_anchor.x + (aim.x - m_pressedAtX) * pixelsPerUnit, m_anchor.y});
        return;
    }
    // At least one unit ahead, so that an aim almost level with the chef does not call for a sharp
    // turn: 0.5 across and 0.1 ahead gives about 27 degrees, not 79. On a 540 pixel screen that
    // slides the finger about 159 of the 270 pixels allowed.
    const float ahead = std::max(aim.y - position.z, 1.0f);
    const float heading = glm::degrees(std::atan2(aim.x - position.x, ahead));
    const float slide = std::clamp(heading / kMaxHeading, -1.0f, 1.0f) * width * 0.5f;
    input.MoveTo({m_anchor.x + slide, m_anchor.y});
}

void AutoplayBot::LearnLevel(engine::World& world) {
    m_doors.clear();
    for (BinaryDoor* door : world.FindObjectsOfType<BinaryDoor>()) m_doors.emplace_back(door);
    m_recipe = Kavo::Singleton<FoodManager>::Instance().GetIngredientsByRecipeID(MainGameMgr::Instance()->LevelRecipeType());
    m_rows.clear();
    // In random mode m_rows stays empty, so NextTarget then goes by doors and gates alone.
    if (m_mode != AutoplayMode::Random) LearnWayThroughPatterns();
    const MainGameMgr* game = MainGameMgr::Instance();
    m_gateRows = game->m_levelObject ? game->m_levelObject->Layout().gateRows : std::vector<LevelLayout::GateRowPlace>{};
    m_learnedLevel = m_levelSeen;
}

void AutoplayBot::LearnWayThroughPatterns() {
    const MainGameMgr* game = MainGameMgr::Instance();
    if (!game->m_levelObject) return;
    for (const engine::Ref<engine::GameObject>& root : game->m_levelObject->Layout().patternRoots) {
        const MapPattern* pattern = root ? root->GetComponent<MapPattern>() : nullptr;
        if (!pattern) continue;
        std::string problem;
        const std::optional<std::vector<Footprint>> footprints = FootprintsOf(pattern->Datas(), problem);
        float blockedAt = 0.0f;
        const auto rows = footprints ? FindClearPath(*footprints, game->m_clearPathRules, blockedAt) : std::nullopt;
        if (!rows) continue;  // the level plan's check refuses such patterns
        // Rows are found in the pattern's own z, so the root's z is added: a row from 3 to 5 under
        // a root at 40 becomes 43 to 45.
        const float z = root->GetTransform().Position().z;
        for (const PathRow& row : *rows) m_rows.push_back({row.fromZ + z, row.toZ + z, row.x});
    }
}

std::optional<glm::vec2> AutoplayBot::NextTarget(engine::World& world, const glm::vec3& player) {
    // The level's door pairs, recipe and patterns stay put while it is played; learned once,
    // they cost a frame nothing.
    if (m_learnedLevel != m_levelSeen) LearnLevel(world);
    std::optional<glm::vec2> next = NextDoorTarget(player);
    // In these points y holds the z along the track, so the smaller y is reached first; on a tie
    // the door pair stays.
    if (const std::optional<glm::vec2> gate = NextGateTarget(player); gate && (!next || gate->y < next->y)) next = gate;
    // The first row of obstacles not yet passed, when it comes before the door pair or gate:
    // its start until the character is there, then its end, holding the row's x.
    for (const PathRow& row : m_rows) {
        // With a row from 10 to 14 at x 1.5, a chef at z 8 is sent to (1.5, 10) and one at 12 to
        // (1.5, 14). Stopping at the first row beyond the door or gate relies on m_rows being in
        // running order.
        if (row.toZ < player.z) continue;
        if (next && next->y < row.fromZ) break;
        return glm::vec2(row.x, player.z < row.fromZ ? row.fromZ : row.toZ);
    }
    return next;
}

std::optional<glm::vec2> AutoplayBot::NextGateTarget(const glm::vec3& player) {
    for (size_t i = 0; i < m_gateRows.size(); ++i) {
        const LevelLayout::GateRowPlace& place = m_gateRows[i];
        // The first row in list order counts as next until the chef is more than a quarter unit
        // past it, which relies on the layout listing rows in running order.
        if (place.z < player.z - 0.25f || place.row.gates.empty()) continue;
        // One draw per row, kept in m_drawnGate: drawing again each frame could send the chef back
        // and forth between gates.
        if (m_mode == AutoplayMode::Random && m_drawnGateRow != i) {
            m_drawnGateRow = i;
            m_drawnGate = static_cast<size_t>(m_random.Range(0, static_cast<int>(place.row.gates.size())));
        }
        const size_t gate = m_mode == AutoplayMode::Random ? m_drawnGate : ChosenGate(place.row);
        const float trackHalfWidth = MainGameMgr::Instance()->m_clearPathRules.trackHalfWidth;
        // For a row at z 50 the aim is z 45 until the chef gets there, then 50, at the same x.
        const float z = player.z < place.z - kGateLineUp ? place.z - kGateLineUp : place.z;
        return glm::vec2(GateCentreX(gate, place.row.gates.size(), trackHalfWidth), z);
    }
    return std::nullopt;
}

size_t AutoplayBot::ChosenGate(const GateRowPlan& row) {
    // Looked at again every frame: the crowd's count settles once it is through the last row.
    const CoinCrowd* crowd = CoinCrowd::Instance();
    const int32_t coins = crowd ? crowd->Count() : 0;
    const bool most = m_mode != AutoplayMode::Miss;
    size_t chosen = 0;
    int32_t chosenCoins = 0;
    // The first gate sets the mark and later ones must beat it, so a tie keeps the lower index:
    // results of 12, 20 and 20 give index 1 for the most and 0 for the fewest. An empty row would
    // give 0, an index without a gate, which is why NextGateTarget skips such rows.
    for (size_t i = 0; i < row.gates.size(); ++i) {
        const int32_t after = CountAfterGate(row.gates[i].kind, row.gates[i].value, coins);
        if (i == 0 || (most ? after > chosenCoins : after < chosenCoins)) {
            chosen = i;
            chosenCoins = after;
        }
    }
    return chosen;
}

std::optional<glm::vec2> AutoplayBot::NextDoorTarget(const glm::vec3& player) {
    const BinaryDoor* next = nullptr;
    float nextZ = 0.0f;
    for (const engine::Ref<BinaryDoor>& ref : m_doors) {
        const BinaryDoor* door = ref.Get();
        if (!door || !door->GetGameObject().ActiveInHierarchy()) continue;
        // A pair with a pickup taken is behind us.
        if (!door->m_leftItem || !door->m_rightItem) continue;
        const float z = door->GetTransform().Position().z;
        if (z < player.z - 0.25f) continue;
        if (!next || z < nextZ) {
            next = door;
            nextZ = z;
        }
    }
    if (!next) return std::nullopt;
    // Decided once per pair, because WantsRightPickup counts a miss or uses up a random draw each
    // time it is asked.
    if (next->GetInstanceID() != m_decidedDoor) {
        m_decidedDoor = next->GetInstanceID();
        m_decidedRight = WantsRightPickup(*next);
    }
    const IngredientItem* left = next->m_leftItem.Get();
    const IngredientItem* right = next->m_rightItem.Get();
    const auto isRight = [this](const IngredientItem* item) {
        return item && std::find(m_recipe.begin(), m_recipe.end(), item->IngredientID) != m_recipe.end();
    };
    // When both pickups are in the recipe the left one is good and the right one bad; when neither
    // is, the right one passes for good.
    const IngredientItem* good = isRight(left) ? left : right;
    const IngredientItem* bad = good == left ? right : left;
    const IngredientItem* chosen = m_decidedRight ? good : bad;
    const glm::vec3 at = chosen->GetTransform().Position();
    return glm::vec2(at.x, at.z);
}

// Right here means correct, not the right-hand side. In miss mode the first pair asked about gets
// the wrong pickup and later ones the correct one; the count goes up at the decision, before
// anything is picked up.
bool AutoplayBot::WantsRightPickup(const BinaryDoor&) {
    switch (m_mode) {
        case AutoplayMode::Miss:
            if (m_wrongTaken > 0) return true;
            ++m_wrongTaken;
            return false;
        case AutoplayMode::Random:
            return m_random.Range(0, 2) == 0;
        case AutoplayMode::Perfect:
        case AutoplayMode::None:
            return true;
    }
    return true;
}
