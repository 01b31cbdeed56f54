#pragma once
// CommonAddScoreAnimUI: a window of 20 score pops placed over points of the 3D scene.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

#include <glm/glm.hpp>

#include <vector>

class AddScoreAnimUnit;

class CommonAddScoreAnimUI : public UIWindow {
public:
    static constexpr int kUnitCount = 20;

    // Hides like every window, then clones the score pops.
    void Awake() override;

    // A score pop of addValue over the world point targetPos.
    void PlayAnim(int addValue, const glm::vec3& targetPos);

    // Set by the template: the score pop the window clones; expected inactive, so that its
    // clones start free.
    engine::Ref<AddScoreAnimUnit> m_unit;

private:
    // The first free pop, or the first of all when every one is busy.
    AddScoreAnimUnit* GetUnit() const;

    std::vector<engine::Ref<AddScoreAnimUnit>> m_units;
};
