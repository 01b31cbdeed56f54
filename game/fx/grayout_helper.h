#pragma once
// GrayoutHelper: grays out a whole UI panel. It gathers the images and labels of its object
// and active descendants once (images later added are not affected); graying turns on a
// grayscale effect per image and paints labels white with gray outlines and shadows, and
// ungraying brings back the colours captured when gathering.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"

#include <glm/glm.hpp>

#include <unordered_map>
#include <vector>

// The captured look of one label.
struct GrayoutTxtData {
    engine::Ref<engine::Text> UiTxt;
    glm::vec4 SourceTxtColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Outline> UiOutline;  // empty when the label has none
    glm::vec4 SourceOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Shadow> UiShadow;  // empty when the label has none
    glm::vec4 SourceShadowColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class GrayoutHelper : public engine::Component {
public:
    void Awake() override { Init(); }

    void SetGray(bool enable);
    bool IsGray() const { return m_isGray; }

private:
    // Gathers the images and labels the first time only.
    void Init();
    void GatherImages();
    void GatherLabels();

    bool m_isInit = false;
    std::vector<engine::Ref<engine::GrayscaleEffect>> m_allEffects;
    // By the instance id of the label's object.
    std::unordered_map<int, GrayoutTxtData> m_txtInfos;
    bool m_isGray = false;
};
