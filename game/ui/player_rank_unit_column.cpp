/*
 * Gives the active children y 0, -150, -300 and so on at the default spacing.
 */
#include "game/ui/player_rank_unit_column.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"

void PlayerRankUnitColumn::LateUpdate() {
    float y = 0.0f;
    for (engine::Transform* child : GetTransform().Children()) {
        auto* row = dynamic_cast<engine::RectTransform*>(child);
        // A skipped child uses up no slot, so the next row takes its place.
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        row->SetAnchoredPosition({row->AnchoredPosition().x, y});
        y -= Spacing;
    }
}
