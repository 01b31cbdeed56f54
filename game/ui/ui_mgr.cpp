/*
 * Builds windows on demand and keeps them in a list by name. CreateUI is the one place that adds
 * to the list, and ShowUI and GetUI both go through it; CloseUI and CloseAllUI only look at what
 * is already there and never build. ShowPopupMsg and PlayMoneyAnim are shortcuts on top of these.
 */
#include "game/ui/ui_mgr.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/core/scene_instance.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/consts.h"
#include "game/ui/main_hud.h"
#include "game/ui/popup_msg.h"

#include <fmt/format.h>

UIMgr* UIMgr::Instance() { return Kavo::SceneInstance<UIMgr>::Get(); }

void UIMgr::CloseUI(const std::string& uiName) {
    UIWindow* window = FindCached(uiName);
    if (!window) {
        engine::Log::Error("no this ui = {0} can close", uiName);
        return;
    }
    window->Hide();
}

void UIMgr::CloseAllUI() {
    // The entry of a destroyed window stays in the list until its name is asked for again, so
    // empty references are passed over.
    for (const auto& [name, window] : m_UIs)
        if (window) window->Hide();
}

void UIMgr::ShowPopupMsg(const std::string& msg) {
    if (PopupMsg* popup = ShowUI<PopupMsg>(Consts::UI::PopupMsg)) popup->Play(msg);
}

void UIMgr::PlayMoneyAnim(const glm::vec3& targetPos, std::function<void()> finishCb) {
    // Called only to have the HUD built; one that exists stays shown or hidden as it was.
    GetUI<MainHUD>(Consts::UI::MainHUD);
    if (!m_moneyAnimUI) {
        // Without an animator there is nothing to wait for; the caller's sequence goes on.
        engine::Log::Error("UIMgr has no money anim to play");
        if (finishCb) finishCb();
        return;
    }
    m_moneyAnimUI->Play(targetPos, std::move(finishCb));
}

UIWindow* UIMgr::FindCached(const std::string& uiName) const {
    for (const auto& [name, window] : m_UIs)
        if (name == uiName) return window.Get();
    return nullptr;
}

UIWindow* UIMgr::CreateUI(const std::string& uiName) {
    if (UIWindow* cached = FindCached(uiName)) return cached;
    // A cached window destroyed by someone else is built again.
    std::erase_if(m_UIs, [&uiName](const auto& entry) { return entry.first == uiName; });

    engine::World& world = GetGameObject().GetWorld();
    const std::string path = fmt::format("UI/{0}", uiName);
    engine::GameObject* clone = world.HasTemplate(path) ? world.Instantiate(path) : nullptr;
    UIWindow* window = clone ? clone->GetComponent<UIWindow>() : nullptr;
    if (!window) {
        engine::Log::Error("No UIWindow can get , name = {0}", uiName);
        // A clone without a UIWindow is never cached, so if it were kept, each further request
        // would leave another one in the scene.
        if (clone) world.Destroy(*clone);
        return nullptr;
    }

    engine::Canvas* canvas = window->IsPopup ? PopUpCanvas.Get() : UICanvas.Get();
    // A missing canvas is only logged: the window is still cached and returned, without a canvas
    // as its parent.
    if (canvas)
        window->GetTransform().SetParent(&canvas->GetTransform(), false);
    else
        engine::Log::Error("UIMgr has no canvas for ui = {0}", uiName);
    window->Hide();
    m_UIs.emplace_back(uiName, engine::Ref<UIWindow>(window));
    return window;
}
