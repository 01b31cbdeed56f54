#include "game/scenes/boot_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"
#include "game/fx/audio_manager.h"
#include "game/fx/fade_with.h"
#include "game/fx/game_feedback.h"
#include "game/level/init_scene.h"
#include "game/level/kavo_logo.h"
#include "game/level/loading_transition_mgr.h"
#include "game/scenes/boot_tuning.h"
#include "game/scenes/main_game_scene.h"
#include "game/scenes/palette.h"
#include "game/scenes/ui_builders.h"

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

constexpr int kOverlaySortingOrder = 1000;
// The logo's picture, on a page of its own: the first frame then uploads no larger page for it.
constexpr const char* kBootAtlas = "Atlas/BootAtlas";
// The emoji font's 136 x 128 strike, drawn as a 220-pixel text would draw it.
constexpr glm::vec2 kLogoMarkSize{274.0f, 258.0f};

// Holds the atlas the logo's mark is drawn from while the logo lives.
class LogoAtlas : public engine::Component {
public:
    engine::SpriteAtlas atlas;
};

// The logo's part fades with its picture.
void FadeWithLogo(GameObject& part, engine::Image& picture, engine::Graphic& look) {
    auto& fade = part.AddComponent<FadeWith>();
    fade.m_source = &picture;
    fade.m_target = &look;
}

// A caption on the logo.
void AddLogoCaption(World& world, GameObject& logo, engine::Image& picture, const char* name, const char* text,
                    float y, int fontSize) {
    auto& label = AddLabel(Element(world, name, &logo, {0, y}, {600, 260}), text, fontSize, kInk);
    FadeWithLogo(label.GetGameObject(), picture, label);
}

// The maker's mark above the caption.
void AddLogoMark(World& world, GameObject& logo, engine::Image& picture) {
    GameObject& part = Element(world, "LogoMark", &logo, {0, 90}, kLogoMarkSize);
    auto& held = part.AddComponent<LogoAtlas>();
    held.atlas = engine::SpriteAtlas::Load(world.GetResources(), kBootAtlas).value_or(engine::SpriteAtlas{});
    auto& mark = AddImage(part, kWhite);
    mark.SetSprite(held.atlas.GetSprite("logo_mark"));
    FadeWithLogo(part, picture, mark);
}

void BuildLogo(World& world, InitScene& starter) {
    engine::Canvas& canvas = engine::Canvas::Create(world, "LogoCanvas");
    auto& bg = AddImage(Stretched(world, "LogoBg", &canvas.GetGameObject()), palette::kSkyHorizon);
    GameObject& logoObject = Element(world, "KavoLogo", &canvas.GetGameObject(), {0, 0}, {640, 640});
    auto& picture = AddImage(logoObject, kWhite, 90.0f);
    AddLogoMark(world, logoObject, picture);
    AddLogoCaption(world, logoObject, picture, "LogoText", "KAVO GAMES", -170, 80);
    auto& logo = logoObject.AddComponent<Kavo::KavoLogo>();
    logo.m_logo = &picture;
    logo.m_bg = &bg;
    logo.m_alphaTime = kBootTuning.logoFadeInTime;
    logo.m_showTime = kBootTuning.logoShowTime;
    logo.m_briefAlphaTime = kBootTuning.returnLogoFadeInTime;
    logo.m_briefShowTime = kBootTuning.returnLogoShowTime;
    logoObject.SetActive(false);
    starter.m_logo = &logo;
}

// The manager sits on the canvas object and only the child root is switched off, so the manager
// stays active while the overlay is hidden.
void BuildTransitionOverlay(World& world) {
    engine::Canvas& canvas = engine::Canvas::Create(world, "LoadingTransition", kOverlaySortingOrder);
    auto& overlay = canvas.GetGameObject().AddComponent<LoadingTransitionMgr>();
    GameObject& root = Stretched(world, "Overlay", &canvas.GetGameObject());
    auto& bg = root.AddComponent<engine::Image>();  // takes the pointer: no taps through a fade
    // Alpha 0, so making the root active shows nothing until the colour changes.
    bg.SetColor({0, 0, 0, 0});
    overlay.m_bg = &bg;
    overlay.m_uiRoot = &root;
    overlay.m_sceneFadeColor = kBootTuning.sceneFadeColor;
    overlay.m_sceneFadeTime = kBootTuning.sceneFadeTime;
    root.SetActive(false);
}

// The music and effects play on across every later scene.
void BuildSound(World& world) {
    GameObject& object = world.CreateGameObject("Sound");
    world.DontDestroyOnLoad(object);
    auto& feedback = object.AddComponent<GameFeedback>();
    // Both components share one object, so the single DontDestroyOnLoad above keeps them together
    // and this pointer valid across scene loads.
    feedback.m_audio = &object.AddComponent<Kavo::Audio::AudioManager>();
}

}  // namespace

void BuildBootScene(World& world) {
    // The game scene's pictures decode while the logo plays.
    ReadGameAtlasesAhead(world);
    BuildSound(world);
    auto& starter = world.CreateGameObject("InitScene").AddComponent<InitScene>();
    BuildLogo(world, starter);
    BuildTransitionOverlay(world);
}
