/*
 * Adds up frame time and, once m_animTime is reached, looks up the sprite for the current index,
 * hands it to the image and steps the index round.
 */
#include "game/fx/ui_image_animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <fmt/format.h>

void UIImageAnimation::Update() {
    m_currentAnimTime += engine::Time::DeltaTime();
    if (m_animTime > m_currentAnimTime) return;
    const std::string spriteName = fmt::format("{0}{1}", m_imgName, m_currentIdx);
    const engine::Sprite* sprite = m_atlas.GetSprite(spriteName);
    // A missing sprite is logged but the index still moves on, so one gap does not hold up the
    // later frames.
    if (!sprite) engine::Log::Error("no this sprite name = {0} in atlas {1}", spriteName, m_atlas.Name());
    if (m_img) m_img->SetSprite(sprite);
    m_currentAnimTime = 0.0f;
    // A count below one would leave no frame to go to.
    m_currentIdx = m_totalCount > 0 ? (m_currentIdx + 1) % m_totalCount : 0;
}
