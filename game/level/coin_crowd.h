#pragma once
// CoinCrowd: the small coins near the end of the track that follow the chef through the count
// gates; what is left of them at the finish line is added to a won level's coins.
//
// The coins wait on the track as a pile until the chef reaches it, then trail behind it in a
// block, one coin at its tip, so that the tip enters a gate before the rest. Before a row of
// gates the crowd heads for the gate nearest the chef, keeps to the one the chef runs through
// and runs through it whole. The gates mark what they handle, and a mark outlasts a stay in the
// pool; the crowd clears the marks of the coins it lays and, once it is past a row, of all its
// coins, so that the next row counts every coin again. A subtract gate marks nothing and would take its operand
// again for every coin that enters: once the crowd has lost coins in a row it marks the rest,
// so every gate acts on it once. The count shows over the crowd.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class CrowdCoin;

class CoinCrowd : public engine::Component {
public:
    static CoinCrowd* Instance();

    // Set by the scene builder.
    std::string m_coinPool;                     // the coins' pool, the template the gates copy
    engine::Ref<engine::Transform> m_leader;    // whom the crowd follows
    engine::Ref<engine::Transform> m_countTag;  // over the crowd, with the count
    engine::Ref<engine::Text> m_countTxt;
    float m_spacing = 0.36f;       // between neighbouring coins
    int m_columns = 6;             // in a row behind the tip
    float m_pileHalfWidth = 2.4f;  // the pile lies across the track, this far either side
    float m_trailDistance = 1.4f;  // from the leader back to the tip
    float m_followRate = 14.0f;    // how fast a coin closes on its place, per second
    float m_acrossRate = 40.0f;    // and on its lane
    float m_laneSpeed = 18.0f;     // the crowd's sideways speed, units a second
    float m_gatherDistance = 5.0f;  // before a row the crowd heads for the gate of the leader's lane
    float m_laneLockDistance = 1.4f;  // and keeps to that gate from this close on
    float m_passedMargin = 0.8f;     // a coin this far past a row has left it

    // Lays `count` coins waiting in a pile across the track from z on; the leader picks it up.
    // The rows of gates are added first.
    void Lay(float z, int32_t count);
    // A row of gates at z, with the x of each gate's middle, left to right; rows come in
    // running order.
    void AddGateRow(float z, std::vector<float> gateCentres);
    // A coin that a gate made.
    void Join(CrowdCoin& coin);

    int32_t Count() const { return static_cast<int32_t>(m_members.size()); }
    bool Following() const { return m_following; }
    // The x the crowd runs at.
    float LaneX() const { return m_laneX; }

    void Awake() override;
    void Update() override;

private:
    struct GateRow {
        float z = 0.0f;
        std::vector<float> centres;
    };

    void DropLost();
    void MarkAll(bool marked);
    void SteerLane(float dt);
    void MoveCoins(float dt);
    void LeaveRowsBehind();
    void ShowCount();

    std::vector<engine::Ref<CrowdCoin>> m_members;
    std::vector<GateRow> m_rows;
    size_t m_nextRow = 0;
    bool m_laneLocked = false;
    float m_gateX = 0.0f;  // the middle of the gate the crowd heads for
    float m_pileZ = 0.0f;
    float m_laneX = 0.0f;
    bool m_laid = false;
    bool m_following = false;
    int32_t m_shownCount = -1;
};
