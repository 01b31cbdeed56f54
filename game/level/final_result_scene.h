#pragma once
// FinalResultScene: the stage at the end of the track. Resolves the carried ingredients into a
// dish, lets the judge react, serves the dish after 0.5 s and opens the finish screen 1 s later.
// A win pays its coins and the coin crowd's, times the multiplier of the strip's step that the
// chef stopped on (LevelReward); a loss pays nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class CoinCrowd;
class Judge;
class MultiplierStrip;

class FinalResultScene : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> m_foodRoot;
    engine::Ref<engine::GameObject> m_foodSpawnEffect;
    engine::Ref<engine::Image> m_dishImg;
    engine::Ref<Judge> m_judge;
    int m_winCoins = 100;  // paid for the right dish
    engine::Ref<CoinCrowd> m_coinCrowd;
    engine::Ref<MultiplierStrip> m_multiplierStrip;

    void PlayFinalResultAnim(const std::string& recipeType, const std::vector<std::string>& inputIngredients);

    // The last result, for reports.
    const std::string& ResultDish() const { return m_resultDish; }
    bool IsWin() const { return m_isWin; }
    // The crowd's coins at the finish line, and the coins the level paid.
    int CrowdCoins() const { return m_crowdCoins; }
    int RewardCoins() const { return m_rewardCoins; }

    void Awake() override;

private:
    std::string m_resultDish;
    bool m_isWin = false;
    int m_crowdCoins = 0;
    int m_rewardCoins = 0;
};
