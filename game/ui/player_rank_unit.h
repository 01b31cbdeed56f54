#pragma once
// PlayerRankUnit: one row of the rank board. Places 1 to 3 show the rank icon "rank_{place}",
// later places the number "{place}."; the local player's row has its own background. Beside
// the name a row can show a flag and a coin total.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/ui/player_rank_unit_data.h"

#include <cstdint>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

class PlayerRankUnit : public engine::Component {
public:
    static constexpr int kFirstNumberedRank = 4;
    static constexpr float kFadeInOffsetX = 500.0f;
    static constexpr float kFadeInTime = 0.6f;
    static constexpr float kAlphaInTime = 0.25f;

    void Init(const PlayerRankUnitData& data);
    // Puts the content 500 units to the left and slides it back after `delay` seconds. A slide
    // still running is replaced, and the new one ends where the old one would have. With a
    // group the content is unseen until its slide starts and fades in as it begins.
    void PlayFadeIn(float delay);
    void ShowFlagAndCoins(const engine::Sprite* flag, int32_t coins);
    bool Sliding() const { return m_fadeIn.IsActive(); }

    // Set by the template.
    engine::Ref<engine::Image> m_rankImg;
    engine::Ref<engine::Text> m_nameTxt;
    engine::Ref<engine::Text> m_rankNumTxt;
    engine::Ref<engine::GameObject> m_normalBg;
    engine::Ref<engine::GameObject> m_playerBg;
    engine::Ref<engine::Transform> m_root;
    engine::Ref<engine::Image> m_flagImg;  // may be unset
    engine::Ref<engine::Text> m_coinTxt;   // may be unset
    engine::Ref<engine::CanvasGroup> m_group;  // on the content; may be unset

private:
    void ShowRankIcon(int rank);

    engine::Tween m_fadeIn;
    engine::Tween m_alphaIn;
    float m_restX = 0.0f;  // the content's local x while it is not sliding
};
