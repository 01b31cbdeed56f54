/*
 * Shows and hides a window by moving it, switching its layer and clipping, and optionally fading
 * it. Awake must run before Show, because it records the position Show restores. Show, Hide and
 * the end of a fade-out agree through m_actived.
 */
#include "game/ui/ui_window.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/consts.h"

void UIWindow::Awake() {
    m_originalPos = GetTransform().LocalPosition();
    // The position is recorded first because this moves the window away; m_actived is still false,
    // so nothing fades.
    Hide();
}

void UIWindow::Hide() {
    // Read before it is cleared: a second Hide during a fade-out finds false and moves the window
    // away at once.
    const bool wasShown = m_actived;
    m_actived = false;
    engine::CanvasGroup* group = FadeGroup();
    if (!group || !wasShown) {
        MoveAway();
        return;
    }
    // It takes no taps while it fades, and goes away unless shown again meanwhile.
    engine::DOKill(*group);
    group->SetBlocksRaycasts(false);
    engine::DOFade(*group, 0.0f, m_fadeTime).OnComplete([window = engine::Ref<UIWindow>(this)] {
        if (window && !window->m_actived) window->MoveAway();
    });
}

void UIWindow::Show() {
    SetClippingEnabled(true);
    GetTransform().SetLocalPosition(m_originalPos);
    GetGameObject().SetLayer(Consts::UILayer::ShowUiLayerNumber);
    m_actived = true;
    if (engine::CanvasGroup* group = FadeGroup()) {
        // A fade-out still running would otherwise pull the alpha down against this fade-in.
        engine::DOKill(*group);
        group->SetBlocksRaycasts(true);
        engine::DOFade(*group, 1.0f, m_fadeTime);
    }
}

void UIWindow::MoveAway() {
    SetClippingEnabled(false);
    GetTransform().SetLocalPosition(kHiddenPosition);
    GetGameObject().SetLayer(Consts::UILayer::HideUiLayerNumber);
    // Also covers a hide without a fade, so the next Show fades in from zero.
    if (engine::CanvasGroup* group = FadeGroup()) group->SetAlpha(0.0f);
}

engine::CanvasGroup* UIWindow::FadeGroup() const {
    return m_fadeTime > 0.0f ? GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
}

// Inactive masks and scroll views are switched too, so they are right when they turn on.
void UIWindow::SetClippingEnabled(bool enabled) {
    const engine::GameObject& root = GetGameObject();
    for (engine::Mask* mask : root.GetComponentsInChildren<engine::Mask>(true)) mask->SetEnabled(enabled);
    for (engine::ScrollRect* scroll : root.GetComponentsInChildren<engine::ScrollRect>(true))
        scroll->SetEnabled(enabled);
}
