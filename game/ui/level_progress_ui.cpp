/*
 * Shows progress towards the next level as a filled bar with a percentage marker. Init prepares an
 * empty, hidden bar, UpdateProgress moves fill and marker together, and PlayAnim reveals the bar
 * by dropping it in.
 */
#include "game/ui/level_progress_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

#include <fmt/format.h>

#include <string>

namespace {
constexpr float kMarkerMinAmount = 0.05f;
constexpr float kMarkerOffsetX = 140.0f;
constexpr float kDropHeight = 500.0f;
constexpr float kDropTime = 0.6f;
}  // namespace

void LevelProgressUI::Init(int previousLevel, int nextLevel) {
    m_previousLevelTxt->SetText(std::to_string(previousLevel));
    m_nextLevelTxt->SetText(std::to_string(nextLevel));
    UpdateProgress(0.0f);
    VisibleGotImg(false);
    m_progressIconRoot->GetGameObject().SetActive(false);
    // Stays hidden until PlayAnim switches it on.
    m_root->GetGameObject().SetActive(false);
}

void LevelProgressUI::UpdateProgress(float amount) {
    m_progressBar->SetFillAmount(amount);
    // Written so that not-a-number fails the test and hides the marker.
    if (!(amount > kMarkerMinAmount && amount < 1.0f)) {
        m_progressIconRoot->GetGameObject().SetActive(false);
        return;
    }
    m_progressIconRoot->GetGameObject().SetActive(true);
    glm::vec3 position = m_progressIconRoot->LocalPosition();
    // At width 300 and amount 0.5, x is 300 * 0.5 - 140 = 10. A bar of another width needs
    // m_progressBarImgWidth changed to match.
    position.x = static_cast<float>(m_progressBarImgWidth) * amount - kMarkerOffsetX;
    m_progressIconRoot->SetLocalPosition(position);
    // The cast drops the fraction, so 0.756 reads 75% and an unfinished bar does not round up to
    // 100%.
    m_progressTxt->SetText(fmt::format("{0}%", static_cast<int>(amount * 100.0f)));
}

void LevelProgressUI::VisibleGotImg(bool visible) {
    m_nextLevelReachImg->GetGameObject().SetActive(visible);
    // White once the level is reached, otherwise the bar's own colour.
    m_nextLevelTxt->SetColor(visible ? glm::vec4(1.0f) : m_progressBar->Color());
}

void LevelProgressUI::PlayAnim() {
    engine::Transform& root = *m_root;
    engine::DOKill(root);
    // Taken from a separate marker rather than the bar, so replaying during a drop still ends at
    // the right height.
    const float restY = m_initBarPos->LocalPosition().y;
    glm::vec3 position = root.LocalPosition();
    position.y = restY + kDropHeight;
    root.SetLocalPosition(position);
    root.GetGameObject().SetActive(true);
    engine::DOLocalMoveY(root, restY, kDropTime).SetEase(engine::Ease::OutBack);
}
