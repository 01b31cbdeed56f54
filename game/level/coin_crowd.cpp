#include "game/level/coin_crowd.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/core/pool_manager.h"
#include "game/core/scene_instance.h"
#include "game/core/singleton.h"
#include "game/fx/scale_punch.h"
#include "game/level/crowd_coin.h"
#include "game/level/main_game_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr size_t kUsualMostCoins = 256;
// The pile's coins lie this far apart, in rows across the track.
constexpr float kPileRowGap = 0.6f;
constexpr int kPileColumns = 8;
// The count floats over the crowd, a little behind its tip, clear of the chef's legs.
constexpr float kCountTagHeight = 1.0f;
constexpr float kCountTagBehindTip = 1.0f;
constexpr glm::vec3 kCountBump{1.3f, 1.3f, 1.0f};
constexpr float kCountBumpTime = 0.2f;

GameState StateNow() {
    const MainGameMgr* game = MainGameMgr::Instance();
    return game ? game->State() : GameState::Init;
}

}  // namespace

CoinCrowd* CoinCrowd::Instance() { return Kavo::SceneInstance<CoinCrowd>::Get(); }

void CoinCrowd::Awake() {
    m_members.reserve(kUsualMostCoins);
    if (m_countTag) m_countTag->GetGameObject().SetActive(false);
}

void CoinCrowd::Lay(float z, int32_t count) {
    m_members.clear();
    m_pileZ = z;
    m_laid = true;
    m_following = false;
    Kavo::Pool::PoolManager& pools = Kavo::Singleton<Kavo::Pool::PoolManager>::Instance();
    if (!pools.HasPool(m_coinPool)) pools.InitPool(m_coinPool, std::max(count, 1));
    const float columnGap = 2 * m_pileHalfWidth / (kPileColumns - 1);
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* object = pools.GetObject(m_coinPool);
        CrowdCoin* coin = object ? object->GetComponent<CrowdCoin>() : nullptr;
        if (!coin) continue;
        const int column = i % kPileColumns;
        const int row = i / kPileColumns;
        // Every other row shifted by half a gap, as coins poured out lie.
        const float shift = row % 2 == 0 ? 0.0f : columnGap / 2;
        const float x = std::min(-m_pileHalfWidth + columnGap * static_cast<float>(column) + shift, m_pileHalfWidth);
        object->GetTransform().SetPosition({x, 0.0f, z + kPileRowGap * static_cast<float>(row)});
        m_members.emplace_back(coin);
    }
    MarkAll(false);
    ShowCount();
}

void CoinCrowd::AddGateRow(float z, std::vector<float> gateCentres) {
    m_rows.push_back({z, std::move(gateCentres)});
}

void CoinCrowd::Join(CrowdCoin& coin) {
    // A coin a gate took back and handed out again in one step is still listed.
    if (std::none_of(m_members.begin(), m_members.end(), [&coin](const engine::Ref<CrowdCoin>& member) {
            return member.Get() == &coin;
        }))
        m_members.emplace_back(&coin);
}

void CoinCrowd::Update() {
    if (!m_laid || !m_leader) return;
    DropLost();
    const GameState state = StateNow();
    const float dt = engine::Time::DeltaTime();
    if (state == GameState::Play) {
        if (!m_following && m_leader->Position().z >= m_pileZ) {
            m_following = true;
            m_laneX = m_leader->Position().x;
        }
        if (m_following) SteerLane(dt);
    }
    // Once the chef has stopped the crowd still closes up behind it.
    if (m_following && (state == GameState::Play || state == GameState::Finish)) {
        MoveCoins(dt);
        LeaveRowsBehind();
    }
    ShowCount();
}

void CoinCrowd::DropLost() {
    const size_t before = m_members.size();
    std::erase_if(m_members, [](const engine::Ref<CrowdCoin>& coin) {
        return !coin || !coin->GetGameObject().ActiveSelf();
    });
    // Only a gate takes coins away: the row has had its share.
    if (m_members.size() < before) MarkAll(true);
}

void CoinCrowd::MarkAll(bool marked) {
    for (const engine::Ref<CrowdCoin>& coin : m_members) coin->HasTriggerMultipleArea = marked;
}

void CoinCrowd::SteerLane(float dt) {
    const glm::vec3 leader = m_leader->Position();
    float target = leader.x;
    if (m_nextRow < m_rows.size() && !m_rows[m_nextRow].centres.empty()) {
        const GateRow& row = m_rows[m_nextRow];
        const float ahead = row.z - (leader.z - m_trailDistance);
        // The gate the chef runs through, until the chef is through the row.
        if (!m_laneLocked && ahead < m_gatherDistance)
            m_gateX = *std::min_element(row.centres.begin(), row.centres.end(), [&leader](float a, float b) {
                return std::abs(a - leader.x) < std::abs(b - leader.x);
            });
        if (ahead < m_laneLockDistance) m_laneLocked = true;
        if (ahead < m_gatherDistance) target = m_gateX;
    }
    const float step = m_laneSpeed * dt;
    m_laneX += std::clamp(target - m_laneX, -step, step);
}

void CoinCrowd::MoveCoins(float dt) {
    const glm::vec3 tip{m_laneX, 0.0f, m_leader->Position().z - m_trailDistance};
    const float closing = 1.0f - std::exp(-m_followRate * dt);
    // Across the track the coins keep to their lane closely, so that none strays into the
    // neighbouring gate.
    const float closingAcross = 1.0f - std::exp(-m_acrossRate * dt);
    // One coin at the tip, then rows of m_columns, one behind the other: short, so that the
    // whole crowd is through a row of gates well before its tip reaches the next.
    int row = 0;
    int column = 0;
    int width = 1;
    for (const engine::Ref<CrowdCoin>& coin : m_members) {
        const float x = (static_cast<float>(column) - static_cast<float>(width - 1) / 2) * m_spacing;
        const glm::vec3 slot = tip + glm::vec3(x, 0.0f, -static_cast<float>(row) * m_spacing);
        engine::Transform& placed = coin->GetTransform();
        const glm::vec3 at = placed.Position();
        placed.SetPosition({at.x + (slot.x - at.x) * closingAcross, at.y + (slot.y - at.y) * closing,
                            at.z + (slot.z - at.z) * closing});
        if (++column == width) {
            column = 0;
            ++row;
            width = m_columns;
        }
    }
}

void CoinCrowd::LeaveRowsBehind() {
    if (m_nextRow >= m_rows.size()) return;
    float rear = m_leader->Position().z - m_trailDistance;
    for (const engine::Ref<CrowdCoin>& coin : m_members) rear = std::min(rear, coin->GetTransform().Position().z);
    if (rear < m_rows[m_nextRow].z + m_passedMargin) return;
    MarkAll(false);
    ++m_nextRow;
    m_laneLocked = false;
}

void CoinCrowd::ShowCount() {
    if (!m_countTag) return;
    engine::GameObject& tag = m_countTag->GetGameObject();
    const int32_t count = Count();
    tag.SetActive(count > 0);
    if (count == 0) return;
    const float z = m_following ? m_leader->Position().z - m_trailDistance - kCountTagBehindTip : m_pileZ;
    m_countTag->SetPosition({m_following ? m_laneX : 0.0f, kCountTagHeight, z});
    if (count == m_shownCount) return;
    if (m_countTxt) {
        m_countTxt->SetText(std::to_string(count));
        if (m_shownCount >= 0) ScalePunch(m_countTxt->GetTransform(), kCountBump, kCountBumpTime);
    }
    m_shownCount = count;
}
