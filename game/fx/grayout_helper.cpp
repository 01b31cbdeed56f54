/*
 * Switches a panel between its own colours and a gray look. Awake or the first SetGray, whichever
 * comes first, collects the grayscale effects and the labels' colours; from then on SetGray only
 * walks those two collections.
 */
#include "game/fx/grayout_helper.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace {
constexpr glm::vec4 kGrayTxtColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGrayEffectColor{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

void GrayoutHelper::Init() {
    if (m_isInit) return;
    m_isInit = true;
    GatherImages();
    GatherLabels();
}

void GrayoutHelper::GatherImages() {
    for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>()) {
        engine::GameObject& object = image->GetGameObject();
        engine::GrayscaleEffect* effect = object.GetComponent<engine::GrayscaleEffect>();
        // An effect already on the object keeps its mode; only one added here is set to Grayscale.
        if (!effect) {
            effect = &object.AddComponent<engine::GrayscaleEffect>();
            effect->SetEffectMode(engine::GrayscaleEffect::Mode::Grayscale);
        }
        // The effect starts off, even one that was enabled before, so the panel keeps its colours
        // until SetGray(true).
        effect->SetEnabled(false);
        m_allEffects.emplace_back(effect);
    }
}

void GrayoutHelper::GatherLabels() {
    for (engine::Text* label : GetGameObject().GetComponentsInChildren<engine::Text>()) {
        engine::GameObject& object = label->GetGameObject();
        // Each object gets one entry, so the colours captured first are kept.
        if (m_txtInfos.contains(object.GetInstanceID())) continue;
        GrayoutTxtData data;
        data.UiTxt = label;
        data.SourceTxtColor = label->Color();
        if (engine::Outline* outline = object.GetComponent<engine::Outline>()) {
            data.UiOutline = outline;
            data.SourceOutlineColor = outline->EffectColor();
        }
        if (engine::Shadow* shadow = object.GetComponent<engine::Shadow>()) {
            data.UiShadow = shadow;
            data.SourceShadowColor = shadow->EffectColor();
        }
        m_txtInfos.emplace(object.GetInstanceID(), data);
    }
}

void GrayoutHelper::SetGray(bool enable) {
    m_isGray = enable;
    // Gathering has to come before painting, or the white and gray set below would be captured as
    // the source colours.
    Init();
    for (const auto& effect : m_allEffects)
        if (effect) effect->SetEnabled(enable);
    // The checks skip parts destroyed since gathering as well as outlines and shadows the label
    // never had.
    for (const auto& [id, data] : m_txtInfos) {
        if (data.UiTxt) data.UiTxt->SetColor(enable ? kGrayTxtColor : data.SourceTxtColor);
        if (data.UiOutline) data.UiOutline->SetEffectColor(enable ? kGrayEffectColor : data.SourceOutlineColor);
        if (data.UiShadow) data.UiShadow->SetEffectColor(enable ? kGrayEffectColor : data.SourceShadowColor);
    }
}
