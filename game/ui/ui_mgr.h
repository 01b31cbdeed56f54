#pragma once
// UIMgr: the game scene's window manager. A window is cloned from the template "UI/{name}" the
// first time it is asked for, cached under its name, and from then on only shown and hidden;
// the manager never destroys one. Placed in the game scene, which sets its canvases, UI camera
// and coin-burst animator; Instance() finds the active one and never creates one.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/ui/ui_window.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class CommonMoneyAnimUI;

class UIMgr : public engine::Component {
public:
    // The active UIMgr of the loaded scenes, or nullptr.
    static UIMgr* Instance();

    // Creates the window when needed, shows it above its sibling windows and returns its T,
    // or nullptr when the window cannot be created.
    template <class T>
    T* ShowUI(const std::string& uiName) {
        UIWindow* window = CreateUI(uiName);
        if (!window) return nullptr;
        window->Show();
        window->GetTransform().SetAsLastSibling();
        return window->GetComponent<T>();
    }

    // Creates the window when needed and returns its T without showing it.
    template <class T>
    T* GetUI(const std::string& uiName) {
        UIWindow* window = CreateUI(uiName);
        return window ? window->GetComponent<T>() : nullptr;
    }

    // The T of the window if it was ever created, or nullptr; never creates one.
    template <class T>
    T* FindUI(const std::string& uiName) const {
        UIWindow* window = FindCached(uiName);
        return window ? window->GetComponent<T>() : nullptr;
    }

    void CloseUI(const std::string& uiName);
    void CloseAllUI();
    void ShowPopupMsg(const std::string& msg);
    // Makes sure the HUD exists, then flies a coin burst to the world position; finishCb runs
    // when the burst reports its end.
    void PlayMoneyAnim(const glm::vec3& targetPos, std::function<void()> finishCb);

    // Set by the scene.
    engine::Ref<CommonMoneyAnimUI> m_moneyAnimUI;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Canvas> UICanvas;
    engine::Ref<engine::Canvas> PopUpCanvas;

private:
    UIWindow* CreateUI(const std::string& uiName);
    // The live cached window of that name, or nullptr.
    UIWindow* FindCached(const std::string& uiName) const;

    // In insertion order; a scene holds a handful of windows, so a scan is the quickest lookup.
    std::vector<std::pair<std::string, engine::Ref<UIWindow>>> m_UIs;
};
