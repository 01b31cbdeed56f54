/*
 * Runs a message through a chain of two tweens: Play resets the group and starts the rise, the end
 * of the rise starts the fade, and the end of the fade has UIMgr hide the window.
 */
#include "game/ui/popup_msg.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rich_text.h"
#include "game/ui/consts.h"
#include "game/ui/ui_mgr.h"

namespace {
constexpr float kRiseHeight = 200.0f;
constexpr float kRiseTime = 0.8f;
constexpr float kFadeTime = 1.0f;
}  // namespace

void PopupMsg::Awake() {
    UIWindow::Awake();
    m_msgInitY = m_msgTxt->GetTransform().LocalPosition().y;
}

void PopupMsg::OnDestroy() { KillMsgTweens(); }

void PopupMsg::Play(const std::string& txt) {
    m_msgTxt->SetText(txt);
    // The old tweens go before the reset: a rise still running would keep moving the group, and an
    // old fade would close the window under the new message.
    KillMsgTweens();
    engine::CanvasGroup& root = *m_msgRoot;
    engine::Transform& rootTransform = root.GetTransform();
    root.SetAlpha(1.0f);
    glm::vec3 position = rootTransform.LocalPosition();
    position.y = m_msgInitY;
    rootTransform.SetLocalPosition(position);
    root.GetGameObject().SetActive(true);

    // The tweens die with the window, so their completions never outlive it.
    engine::DOLocalMoveY(rootTransform, m_msgInitY + kRiseHeight, kRiseTime).OnComplete([this] {
        // Started only when the rise is done, so the window closes about 1.8 s after Play.
        engine::DOFade(*m_msgRoot, 0.0f, kFadeTime).OnComplete([] {
            if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(Consts::UI::PopupMsg);
        });
    });
}

void PopupMsg::KillMsgTweens() {
    engine::CanvasGroup* root = m_msgRoot.Get();
    // The group may already be gone when OnDestroy calls this.
    if (!root) return;
    // The rise is bound to the transform and the fade to the group, so each needs its own kill.
    engine::DOKill(root->GetTransform());
    engine::DOKill(*root);
}
