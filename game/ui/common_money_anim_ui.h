#pragma once
// CommonMoneyAnimUI: a coin burst. Each Play clones 10 to 14 coins from its coin template at
// its own position, flies them to a target and reports after 1 s, while the last coins are
// still on their way. The coins are kept, each switched off when it lands.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <functional>

class CommonMoneyAnimUnit;

class CommonMoneyAnimUI : public engine::Component {
public:
    // `coinLandCb`, if given, is called as each coin lands.
    void Play(const glm::vec3& targetPos, std::function<void()> animFinishCb,
              const std::function<void()>& coinLandCb = {});

    static constexpr int kMinCoins = 10;
    static constexpr int kMaxCoins = 14;
    static constexpr float kFinishDelay = 1.0f;

    // Set by the template: the coin every burst clones.
    engine::Ref<CommonMoneyAnimUnit> m_unit;
};
