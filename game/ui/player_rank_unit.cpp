/*
 * Fills one row of the rank board and slides it in from the left. Init sets the place, name and
 * background, and ShowFlagAndCoins adds the optional extras. PlayFadeIn remembers the resting x in
 * m_restX so that interrupted slides still end in the right spot.
 */
#include "game/ui/player_rank_unit.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "game/data/player_data_mgr.h"
#include "game/ui/atlas_mgr.h"

#include <fmt/format.h>

#include <string>

void PlayerRankUnit::Init(const PlayerRankUnitData& data) {
    m_playerBg->SetActive(data.IsLocalPlayer);
    m_normalBg->SetActive(!data.IsLocalPlayer);

    // Rows are refilled, so both are hidden first; a row going from place 2 to place 5 would
    // otherwise keep its icon beside the number.
    m_rankImg->GetGameObject().SetActive(false);
    m_rankNumTxt->GetGameObject().SetActive(false);
    if (data.Rank < kFirstNumberedRank) {
        ShowRankIcon(data.Rank);
    } else {
        m_rankNumTxt->SetText(fmt::format("{0}.", data.Rank));
        m_rankNumTxt->GetGameObject().SetActive(true);
    }
    m_nameTxt->SetText(data.Name);
    // The player's own name may hold what no atlas can draw; the rivals' are the game's.
    m_nameTxt->SetFallback(data.IsLocalPlayer ? PlayerDataMgr::kDefaultName : "");
}

void PlayerRankUnit::ShowRankIcon(int rank) {
    const std::string spriteName = fmt::format("rank_{0}", rank);
    const AtlasMgr* atlases = AtlasMgr::Instance();
    if (!atlases) engine::Log::Error("no AtlasMgr in the scene to get sprite = {0}", spriteName);
    m_rankImg->SetSprite(atlases ? atlases->RankIconAtlas.GetSprite(spriteName) : nullptr);
    // Must follow SetSprite, as the size is taken from the sprite just set.
    m_rankImg->SetNativeSize();
    m_rankImg->GetGameObject().SetActive(true);
}

void PlayerRankUnit::PlayFadeIn(float delay) {
    // Read only while no slide runs, and before Kill ends the old one. With a rest of 0 and a
    // slide caught at -200, reading x here would make -200 the new rest and shift the row for
    // good.
    if (!m_fadeIn.IsActive()) m_restX = m_root->LocalPosition().x;
    m_fadeIn.Kill();
    glm::vec3 position = m_root->LocalPosition();
    // A rest of 40 starts the row at -460.
    position.x = m_restX - kFadeInOffsetX;
    m_root->SetLocalPosition(position);
    m_fadeIn = engine::DOLocalMoveX(*m_root, m_restX, kFadeInTime).SetEase(engine::Ease::OutCubic).SetDelay(delay);
    // Without a group the slide plays alone.
    if (!m_group) return;
    m_alphaIn.Kill();
    m_group->SetAlpha(0.0f);
    m_alphaIn = engine::DOFade(*m_group, 1.0f, kAlphaInTime).SetDelay(delay);
}

void PlayerRankUnit::ShowFlagAndCoins(const engine::Sprite* flag, int32_t coins) {
    if (m_flagImg) m_flagImg->SetSprite(flag);
    if (m_coinTxt) m_coinTxt->SetText(std::to_string(coins));
}
