/*
 * Counts finished levels and writes a record of each to the caller's stream. The finish screen's
 * event drives it: the handler gathers the level's facts from the game's singletons, falling back
 * to empty or zero values where an object is missing, and writes them in one of two formats. The
 * game session polls the count and the first write error to decide when to stop.
 */
#include "app/level_report.h"

#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/chef_stumble.h"
#include "game/level/final_result_scene.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"

#include <nlohmann/json.hpp>

#include <cerrno>

// The callback holds this object's address, so the listener must not outlive it. An event that
// carries no bool counts as a lost level.
LevelReport::LevelReport(std::ostream& out, bool jsonl) : m_out(out), m_jsonl(jsonl) {
    m_listener.ListenForEvent(EGameEventTypes::ON_FINISH_UI_CLICK_NEXT_BTN, [this](const Kavo::Event::EventData& data) {
        const bool* won = std::get_if<bool>(&data);
        OnLevelFinished(won && *won);
    });
}

LevelReport::~LevelReport() { m_listener.Destroy(); }

void LevelReport::OnLevelFinished(bool won) {
    // Counted before the write check, so that levels still add up after the report has failed.
    ++m_levels;
    const MainGameMgr* game = MainGameMgr::Instance();
    const PlayerController* player = PlayerController::Instance();
    const FinalResultScene* stage = game ? game->m_finalResultScene.Get() : nullptr;
    const std::vector<std::string> carried = player ? player->GetCarryIngredientIds() : std::vector<std::string>{};
    const std::string recipe = game ? game->LevelRecipeType() : std::string();
    const std::string dish = stage ? stage->ResultDish() : std::string();
    // A lost level reports 0 coins here, while the crowd's coins below are reported either way.
    const int coins = won && stage ? stage->RewardCoins() : 0;
    const int crowdCoins = stage ? stage->CrowdCoins() : 0;
    const int total = Kavo::Singleton<PlayerDataMgr>::Instance().Coin();
    const int levelNumber = game ? game->LevelNumber() : 0;
    const ChefStumble* stumble = player ? player->GetGameObject().GetComponent<ChefStumble>() : nullptr;
    const int obstaclesHit = stumble ? stumble->ObstaclesHit() : 0;
    if (m_writeError != 0) return;
    // Cleared so that an error left by an earlier call is not taken for this write's.
    errno = 0;
    if (m_jsonl) {
        nlohmann::ordered_json line;
        line["level"] = m_levels;
        line["levelNumber"] = levelNumber;
        line["recipe"] = recipe;
        line["carried"] = carried;
        line["dish"] = dish;
        line["won"] = won;
        line["coins"] = coins;
        line["total"] = total;
        line["obstaclesHit"] = obstaclesHit;
        line["crowdCoins"] = crowdCoins;
        // std::endl flushes, so a failed write shows in the stream's state at this line and not at
        // a later level.
        m_out << line.dump() << std::endl;
    } else {
        m_out << "level " << m_levels << ": " << recipe << ", carried " << carried.size() << " -> " << dish
              << (won ? ", won " : ", lost ") << coins << " coins, " << total << " in total; level number " << levelNumber
              << ", " << obstaclesHit << " obstacles hit, " << crowdCoins << " crowd coins" << std::endl;
    }
    // A stream can fail without setting errno; EIO then keeps the error from reading as 0, which
    // means success.
    if (!m_out) m_writeError = errno != 0 ? errno : EIO;
}
