/*
 * Switches a window between shown and hidden by position, layer and clipping, without deactivating
 * it. Awake has to run before the first Show, because it records the place that Show restores.
 */
#include "game/ui/ui_window.h"

#include "engine/core/game_object.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/consts.h"

void UIWindow::Awake() {
    // Read before Hide moves the window; the other way round, Show would put it back at the hidden
    // position.
    m_originalPos = GetTransform().LocalPosition();
    Hide();
}

void UIWindow::Hide() {
    SetClippingEnabled(false);
    GetTransform().SetLocalPosition(kHiddenPosition);
    GetGameObject().SetLayer(Consts::UILayer::HideUiLayerNumber);
    m_actived = false;
}

void UIWindow::Show() {
    // Turns on every mask and scroll view below the window, including those the template had
    // switched off.
    SetClippingEnabled(true);
    GetTransform().SetLocalPosition(m_originalPos);
    GetGameObject().SetLayer(Consts::UILayer::ShowUiLayerNumber);
    m_actived = true;
}

// Inactive masks and scroll views are switched too, so they are right when they turn on.
void UIWindow::SetClippingEnabled(bool enabled) {
    const engine::GameObject& root = GetGameObject();
    for (engine::Mask* mask : root.GetComponentsInChildren<engine::Mask>(true)) mask->SetEnabled(enabled);
    for (engine::ScrollRect* scroll : root.GetComponentsInChildren<engine::ScrollRect>(true))
        scroll->SetEnabled(enabled);
}
