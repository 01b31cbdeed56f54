#pragma once
// LevelProgressUI: a progress bar between the previous and the next level number, with a
// marker riding on the bar that shows the percentage.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

#include <cstdint>

namespace engine {
class Image;
class RichText;
class Transform;
}  // namespace engine

class LevelProgressUI : public UIWindow {
public:
    // Writes both numbers, empties the bar and hides it.
    void Init(int previousLevel, int nextLevel);
    // 0 to 1; the marker shows only strictly between 0.05 and 1.
    void UpdateProgress(float amount);
    void VisibleGotImg(bool visible);
    // Drops the bar in from above.
    void PlayAnim();

    // Set by the template.
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::RichText> m_previousLevelTxt;
    engine::Ref<engine::RichText> m_nextLevelTxt;
    engine::Ref<engine::Image> m_progressBar;
    engine::Ref<engine::Image> m_nextLevelReachImg;
    engine::Ref<engine::Transform> m_progressIconRoot;
    engine::Ref<engine::RichText> m_progressTxt;
    engine::Ref<engine::Transform> m_initBarPos;  // only its local y is read
    int32_t m_progressBarImgWidth = 300;
};
