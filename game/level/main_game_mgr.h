#pragma once
// MainGameMgr: the controller of the game scene. Walks the level's GameState from Init through
// Play to Finish and, on the finish screen's next, fades out and reloads the scene. After a won
// level whose band asks for it, the rank board comes between the two and its continue leads on.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"
#include "game/core/game_state.h"
#include "game/level/clear_path.h"
#include "game/level/level_plan.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class FinalResultScene;
class LevelObject;

class MainGameMgr : public engine::Component {
public:
    static MainGameMgr* Instance();

    // Set by the first Init of the process, never cleared; tests reset it.
    static inline bool m_isInitPool = false;
    static void ResetProcessState() { m_isInitPool = false; }

    // Set by the scene builder.
    bool RandomDishMode = false;
    bool m_isDebug = false;
    engine::Ref<engine::GameObject> m_transitionObj;
    engine::Ref<FinalResultScene> m_finalResultScene;
    engine::Ref<LevelObject> m_levelObject;
    std::vector<std::string> m_allLevelRecipeTypes;  // the recipe table's keys, in table order
    float m_hudCoinCountTime = 1.2f;                  // the HUD's count-up after the coins land
    ClearPathRules m_clearPathRules;                   // the track and the chef, for the map patterns' check

    std::vector<std::string> m_otherRecipeType;

    GameState State() const { return m_state; }
    const std::string& LevelRecipeType() const { return m_levelRecipeType; }
    // The number of the level being played, the stored MapLevel at its Init, and its band of
    // the level plan.
    int LevelNumber() const { return m_levelNumber; }
    const LevelBand& Band() const { return m_band; }

    void PlayMoneyAnim(int getCoin, glm::vec3 targetAnimPos, std::function<void()> finishCb);

    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeState(GameState state);
    void Init();
    void Finish();
    void ResetAll();
    bool InitServices();
    void OnClickFinishNextBtn(bool won);
    void OnClickRankBoardContinue();
    void PlayNextLevel();
    void OnTapStartUI();
    void OnPlayerEnterFinishLine();

    std::string m_levelRecipeType = "rec_hamburger";
    GameState m_state = GameState::Init;
    int m_levelNumber = 1;
    LevelBand m_band = LevelPlan::PlainLevel();
    bool m_nextRequested = false;
    bool m_rankBoardOpen = false;
    std::unique_ptr<Kavo::Event::EventListener> m_eventListener = std::make_unique<Kavo::Event::EventListener>();
};
