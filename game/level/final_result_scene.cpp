/*
 * Settles a level's outcome and then shows it in two delayed steps. The dish, the win and the
 * coins are all worked out and stored at once, so the getters give the new result before anything
 * appears. The delayed steps carry their own copies of that result, down to the finish screen.
 */
#include "game/level/final_result_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "engine/ui/image.h"
#include "game/cooking/food_manager.h"
#include "game/core/singleton.h"
#include "game/level/coin_crowd.h"
#include "game/level/judge.h"
#include "game/level/level_reward.h"
#include "game/level/main_game_mgr.h"
#include "game/level/multiplier_strip.h"
#include "game/level/player_controller.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/ui_mgr.h"

#include <nlohmann/json.hpp>

void FinalResultScene::Awake() {
    // Stays hidden until the first delayed step serves the dish.
    if (m_foodRoot) m_foodRoot->SetActive(false);
}

void FinalResultScene::PlayFinalResultAnim(const std::string& recipeType,
                                           const std::vector<std::string>& inputIngredients) {
    if (m_foodSpawnEffect) m_foodSpawnEffect->SetActive(true);
    FoodManager& food = Kavo::Singleton<FoodManager>::Instance();
    const MainGameMgr* game = MainGameMgr::Instance();
    const bool randomDishMode = game && game->RandomDishMode;
    const std::vector<std::string> noOthers;
    const std::string dishKey =
        randomDishMode ? food.GetResultDish(game->m_allLevelRecipeTypes, inputIngredients)
                       : food.GetResultDish(recipeType, inputIngredients, game ? game->m_otherRecipeType : noOthers);
    engine::Log::Error("PlayFinalResultAnim inputIngredients = {0}, dishKey = {1}",
                       nlohmann::json(inputIngredients).dump(), dishKey);
    // In random dish mode every dish wins, even one without a record; otherwise its recipe type
    // must equal the level's.
    const auto dish = food.GetDishData(dishKey);
    // Without a dish record there is nothing to judge: the level is lost.
    const bool isWin = randomDishMode || (dish && dish->recipeType == recipeType);
    m_resultDish = dishKey;
    m_isWin = isWin;
    m_crowdCoins = m_coinCrowd ? m_coinCrowd->Count() : 0;
    const PlayerController* player = PlayerController::Instance();
    // Without a strip or a player the multiplier is 1.
    const int multiplier =
        m_multiplierStrip && player ? m_multiplierStrip->MultiplierAt(player->GetTransform().Position().z) : 1;
    m_rewardCoins = LevelReward(isWin, m_winCoins, m_crowdCoins, multiplier);
    if (m_dishImg) m_dishImg->SetSprite(food.GetDishImg(dishKey));
    const JudgeAnim reaction = isWin ? JudgeAnim::Win : JudgeAnim::Lose;
    if (m_judge) m_judge->PlayAnim(reaction, false);

    // The scene may be gone when the delay ends, so the step holds a Ref and tests it before
    // touching any member.
    engine::Ref<FinalResultScene> self(this);
    engine::DelayedCall(0.5f, [self, reaction, isWin, dishKey, coins = m_rewardCoins] {
        if (!self) return;
        if (self->m_foodRoot) self->m_foodRoot->SetActive(true);
        if (self->m_judge) self->m_judge->ShowEmoji(reaction);
        // Started from inside the first step, so the finish screen comes about 1.5 s after the
        // call, and not at all if the scene was gone at 0.5 s.
        engine::DelayedCall(1.0f, [isWin, dishKey, coins] {
            UIMgr* ui = UIMgr::Instance();
            if (!ui) return;
            if (FinishUI* finish = ui->ShowUI<FinishUI>(Consts::UI::FinishUI)) finish->Init(isWin, dishKey, coins);
        }, self.Get());
    }, this);
}
