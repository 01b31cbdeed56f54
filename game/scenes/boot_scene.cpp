#include "game/scenes/boot_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/init_scene.h"
#include "game/level/kavo_logo.h"
#include "game/level/loading_transition_mgr.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::World;

constexpr int kOverlaySortingOrder = 1000;

GameObject& FullScreen(World& world, const char* name, engine::Transform& parent) {
    GameObject& element = world.CreateUIObject(name, &parent);
    auto& rect = static_cast<RectTransform&>(element.GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return element;
}

void BuildLogo(World& world, InitScene& starter) {
    engine::Canvas& canvas = engine::Canvas::Create(world, "LogoCanvas");
    auto& bg = FullScreen(world, "LogoBg", canvas.GetTransform()).AddComponent<engine::Image>();
    bg.SetColor({0.98f, 0.96f, 0.9f, 1.0f});
    GameObject& logoObject = world.CreateUIObject("KavoLogo", &canvas.GetTransform());
    static_cast<RectTransform&>(logoObject.GetTransform()).SetSizeDelta({640, 640});
    auto& picture = logoObject.AddComponent<engine::Image>();
    auto& label = world.CreateUIObject("LogoText", &logoObject.GetTransform()).AddComponent<engine::Text>();
    label.SetText("KAVO GAMES");
    label.SetFontSize(72);
    auto& logo = logoObject.AddComponent<Kavo::KavoLogo>();
    logo.m_logo = &picture;
    logo.m_bg = &bg;
    logoObject.SetActive(false);
    starter.m_logo = &logo;
}

void BuildTransitionOverlay(World& world) {
    engine::Canvas& canvas = engine::Canvas::Create(world, "LoadingTransition", kOverlaySortingOrder);
    auto& overlay = canvas.GetGameObject().AddComponent<LoadingTransitionMgr>();
    GameObject& root = FullScreen(world, "Overlay", canvas.GetTransform());
    auto& bg = root.AddComponent<engine::Image>();
    bg.SetColor({0, 0, 0, 0});
    overlay.m_bg = &bg;
    overlay.m_uiRoot = &root;
    root.SetActive(false);
}

}  // namespace

void BuildBootScene(World& world) {
    auto& starter = world.CreateGameObject("InitScene").AddComponent<InitScene>();
    BuildLogo(world, starter);
    BuildTransitionOverlay(world);
}
