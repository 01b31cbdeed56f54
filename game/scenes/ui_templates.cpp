/*
 * Builds the game's windows and the small units they clone, and sets up the canvases and camera
 * that show them. Each window builder creates a stretched root, adds the window component, then
 * makes the children and stores pointers to them in the component's fields, which the window later
 * animates or fills. The coin and score units are instantiated by path while other templates are
 * built. RegisterUITemplates therefore has to run before BuildUIMgr, which needs the coin at once.
 * Siblings made later lie on top, so the order of creation is also the drawing order.
 */
#include "game/scenes/ui_templates.h"

#include "game/scenes/sound_toggle_builder.h"
#include "game/scenes/main_game_tuning.h"
#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grayscale_effect.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_effects.h"
#include "game/ui/add_score_anim_unit.h"
#include "game/ui/common_add_score_anim_ui.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/common_money_anim_unit.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "game/ui/level_progress_ui.h"
#include "game/ui/main_hud.h"
#include "game/ui/popup_msg.h"
#include "game/ui/ui_mgr.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::World;
using namespace ui_builders;

const std::string kCoinTemplate = "UI/CommonMoneyAnimUnit";
const std::string kScorePopTemplate = "UI/AddScoreAnimUnit";

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kGold = palette::kGold;
constexpr glm::vec4 kBarBack = palette::Rgb(0x3D405B, 0.55f);
constexpr glm::vec4 kTouchDot{1.0f, 1.0f, 1.0f, 0.85f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};

template <class Window>
Window& AddWindow(GameObject& root, bool isPopup = false) {
    auto& window = root.AddComponent<Window>();
    window.IsPopup = isPopup;
    return window;
}


// --- the units the windows clone ---

GameObject& BuildCoin(World& world) {
    // Returned active, unlike the score pop below; Prototype switches off the copy that a coin
    // burst keeps as its source.
    GameObject& coin = Element(world, "CommonMoneyAnimUnit", nullptr, {0, 0}, {72, 72});
    AddLabel(coin, "🪙", 64, kWhite);
    coin.AddComponent<CommonMoneyAnimUnit>();
    return coin;
}

// Stored inactive, so that every clone starts free.
GameObject& BuildScorePop(World& world) {
    GameObject& pop = Inactive(Element(world, "AddScoreAnimUnit", nullptr, {0, 0}, {240, 90}));
    auto& unit = pop.AddComponent<AddScoreAnimUnit>();
    // The label and its outline sit on the unit's root itself, so whatever moves or hides the root
    // takes the text along.
    unit.m_addTxt = &AddLabel<engine::RichText>(pop, "+0", 60, kGold);
    AddOutline(pop, 3.0f);
    return pop;
}

// A coin burst at `position` in its parent, with the coin it clones.
CommonMoneyAnimUI& AddMoneyAnim(World& world, GameObject& parent, glm::vec2 position) {
    // A zero-sized element serves as a mere point. The coin prototype hangs under it, so the
    // burst's position sets where the coins belong.
    GameObject& burst = Element(world, "MoneyAnim", &parent, position, {0, 0});
    auto& moneyAnim = burst.AddComponent<CommonMoneyAnimUI>();
    // Null if the coin template cannot be instantiated, so it must be registered by the time this
    // runs.
    moneyAnim.m_unit = Prototype<CommonMoneyAnimUnit>(world, kCoinTemplate, burst);
    return moneyAnim;
}

// --- windows ---

GameObject& BuildMainHUD(World& world) {
    GameObject& root = Stretched(world, "MainHUD", nullptr);
    auto& hud = AddWindow<MainHUD>(root);
    GameObject& coinRoot = Element(world, "CoinRoot", &root, {-190, -110}, {300, 96}, kTopRight);
    AddImage(coinRoot, kPanel, 48.0f);
    // The icon spans x -142 to -58 and the count -55 to 135, both inside the pill's half width of
    // 150. A wider count box would touch the icon.
    GameObject& icon = Element(world, "CoinIcon", &coinRoot, {-100, 0}, {84, 84});
    AddLabel(icon, "🪙", 64, kWhite);
    GameObject& count = Element(world, "CoinTxt", &coinRoot, {40, 0}, {190, 84});
    hud.m_coinTxt = &AddLabel(count, "0", 56, kInk);
    hud.m_coinRoot = &coinRoot.GetTransform();
    hud.m_coinIcon = &icon.GetTransform();
    return root;
}

GameObject& BuildPopupMsg(World& world) {
    GameObject& root = Stretched(world, "PopupMsg", nullptr);
    auto& popup = AddWindow<PopupMsg>(root, true);
    // The label sits on the moving root, so its height is where every message starts.
    GameObject& message = Element(world, "MsgRoot", &root, {0, 200}, {1100, 110});
    // The group shares its object with the label and outline, so one alpha fades the whole message
    // and one transform moves it.
    popup.m_msgRoot = &message.AddComponent<engine::CanvasGroup>();
    popup.m_msgTxt = &AddLabel<engine::RichText>(message, "", 52, kWhite);
    AddOutline(message, 3.0f);
    return root;
}

// A level badge: a disc with the level number; the reach mark, when given, lies under the number.
engine::RichText& AddLevelBadge(World& world, GameObject& bar, std::string name, float x, const glm::vec4& disc,
                                engine::Image** reachMark) {
    GameObject& badge = Element(world, std::move(name), &bar, {x, 0}, {96, 96});
    AddImage(badge, disc, 48.0f);
    // The out-pointer doubles as the switch: with null no mark is made at all. Otherwise the mark
    // starts hidden and the caller receives it to show later.
    if (reachMark) *reachMark = &AddImage(Inactive(Stretched(world, "ReachImg", &badge)), kGold, 48.0f);
    GameObject& number = Stretched(world, "LevelTxt", &badge);
    auto& label = AddLabel<engine::RichText>(number, "1", 52, kWhite);
    AddOutline(number, 3.0f);
    return label;
}

GameObject& BuildLevelProgressUI(World& world) {
    GameObject& root = Stretched(world, "LevelProgressUI", nullptr);
    auto& progress = AddWindow<LevelProgressUI>(root);
    constexpr glm::vec2 kBarRest{0, 820};
    // A sibling of the bar and not its child, so it stays at the rest position while the bar is
    // moved and can tell where to bring it back.
    GameObject& restMark = Element(world, "InitBarPos", &root, kBarRest, {0, 0});
    GameObject& bar = Element(world, "Root", &root, kBarRest, {640, 140});

    // The bar spans x -140 to 160 (its width is m_progressBarImgWidth), so the marker at
    // width x amount - 140 rides on the end of the fill.
    const auto barWidth = static_cast<float>(progress.m_progressBarImgWidth);
    // Track and fill are both centred on x 10, so their left edge meets the marker's start only at
    // a width of 300: 10 - 150 = -140. Another width needs a new centre here and new places for
    // the badges.
    AddImage(Element(world, "BarBack", &bar, {10, 0}, {barWidth, 30}), kBarBack, 15.0f);
    engine::Image& fill = AddImage(Element(world, "ProgressBar", &bar, {10, 0}, {barWidth, 30}), kGold, 15.0f);
    fill.SetImageType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    // An empty fill agrees with the marker's start at -140 and its "0%" text, so the bar is
    // consistent before the first update.
    fill.SetFillAmount(0.0f);

    engine::Image* reachMark = nullptr;
    // The badges are 96 wide and leave 32 units on either side of the bar: this one ends at -172
    // against -140, the next one begins at 192 against 160.
    progress.m_previousLevelTxt = &AddLevelBadge(world, bar, "PreviousLevel", -220, kGold, nullptr);
    progress.m_nextLevelTxt = &AddLevelBadge(world, bar, "NextLevel", 240, kBarBack, &reachMark);
    // AddLevelBadge makes every number white; the next level's is recoloured afterwards.
    progress.m_nextLevelTxt->SetColor(kGold);
    progress.m_nextLevelReachImg = reachMark;

    // Starts where an amount of 0 puts it, 300 x 0 - 140 = -140; at one half it would stand at 10,
    // the middle of the bar. Its y of 64 keeps it above the track.
    GameObject& marker = Element(world, "ProgressIcon", &bar, {-140, 64}, {110, 56});
    AddImage(marker, kPanel, 28.0f);
    progress.m_progressTxt = &AddLabel<engine::RichText>(Stretched(world, "ProgressTxt", &marker), "0%", 36, kInk);

    // The root stored here is the bar and not the window's full-screen object, so moving it leaves
    // the window and the rest mark in place.
    progress.m_root = &bar.GetTransform();
    progress.m_progressBar = &fill;
    progress.m_progressIconRoot = &marker.GetTransform();
    progress.m_initBarPos = &restMark.GetTransform();
    return root;
}

// A hint's caption under its animation.
void AddCaption(World& world, GameObject& hint, std::string text) {
    GameObject& caption = Element(world, "Caption", &hint, {0, -170}, {900, 80});
    AddOutlinedLabel(caption, std::move(text), 56, 3.0f);
}

// A finger drawn as a pointing hand.
GameObject& AddFinger(World& world, GameObject& hint, glm::vec2 position) {
    GameObject& finger = Element(world, "Finger", &hint, position, {140, 140});
    AddLabel(finger, "👆", 110, kWhite);
    return finger;
}

// Waypoints are empty markers in the hint's space.
std::vector<engine::Ref<engine::Transform>> AddWaypoints(World& world, GameObject& hint,
                                                         const std::vector<glm::vec2>& points) {
    std::vector<engine::Ref<engine::Transform>> waypoints;
    // The order of the points is the order of the path. Being children of the hint, the markers
    // move with it, and their positions can be read as transforms.
    for (const glm::vec2& point : points)
        waypoints.emplace_back(&Element(world, "Waypoint", &hint, point, {0, 0}).GetTransform());
    return waypoints;
}

void BuildJoyStickHint(World& world, GameObject& root, CommonStartUI& start) {
    // The four hints are all centred on {0, -640} and stored inactive, so showing more than one at
    // a time would draw them over each other.
    GameObject& hint = Inactive(Element(world, "JoyStickRoot", &root, {0, -640}, {800, 400}));
    // A radius of 160, half the side, turns the square into a disc; the waypoints, 110 from its
    // centre, stay inside it.
    AddImage(Element(world, "Pad", &hint, {0, 0}, {320, 320}), {1.0f, 1.0f, 1.0f, 0.25f}, 160.0f);
    // Round the pad and back to the top, so that every loop closes.
    start.m_joyStickMovePaths = AddWaypoints(world, hint, {{0, 110}, {110, 0}, {0, -110}, {-110, 0}, {0, 110}});
    // The hand starts on the first waypoint, which is also the last. If the path's top point
    // moves, this position has to move with it.
    start.m_joytickHandImg = &AddFinger(world, hint, {0, 110}).GetTransform();
    AddCaption(world, hint, "Move to steer");
    start.m_joyStickRoot = &hint;
}

void BuildSlideHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "SlideRoot", &root, {0, -640}, {800, 300}));
    AddImage(Element(world, "Track", &hint, {0, 40}, {560, 14}), {1.0f, 1.0f, 1.0f, 0.5f}, 7.0f);
    // The two end markers lie at -250 and 250, 30 units inside the track's ends at -280 and 280.
    // The finger below repeats the first position so that it starts on the marker.
    start.m_slidefingerInitPos = &Element(world, "SlideFrom", &hint, {-250, 0}, {0, 0}).GetTransform();
    start.m_slidefingerTarget = &Element(world, "SlideTo", &hint, {250, 0}, {0, 0}).GetTransform();
    start.m_slidefinger = &AddFinger(world, hint, {-250, 0}).GetTransform();
    AddCaption(world, hint, "Slide to move");
    start.m_slideRoot = &hint;
}

void BuildTapHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "TapRoot", &root, {0, -640}, {800, 200}));
    // The text sits on the hint object itself, which needs no child because nothing else is drawn
    // in it.
    AddOutlinedLabel(hint, "Tap to start", 64, 3.0f);
    start.m_tapRoot = &hint;
}

void BuildDragAndReleaseHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "DragAndReleaseRoot", &root, {0, -640}, {800, 400}));
    start.m_dragAndReleaseMovePaths = AddWaypoints(world, hint, {{-260, -60}, {0, 90}, {260, -60}});
    // Placed on the first waypoint, {-260, -60}. Unlike the joystick's path this one is open: it
    // rises to the middle and ends on the far side.
    GameObject& hand = Element(world, "HandRoot", &hint, {-260, -60}, {120, 120});
    // The dot is a child of the root that carries the position, so its picture can be changed
    // without disturbing the movement. A radius of 60 makes the 120 square round.
    start.m_dragAndReleaseHandImg = &AddImage(Stretched(world, "HandImg", &hand), kTouchDot, 60.0f);
    start.m_dragAndReleaseHandRoot = &hand.GetTransform();
    AddCaption(world, hint, "Drag and release");
    start.m_dragAndReeleaseRoot = &hint;
}

GameObject& BuildCommonStartUI(World& world) {
    GameObject& root = Stretched(world, "CommonStartUI", nullptr);
    auto& start = AddWindow<CommonStartUI>(root);

    // First child, so it lies under everything else; nothing above it takes the pointer.
    GameObject& tapArea = Stretched(world, "TapStartArea", &root);
    // Fully transparent, yet still the target for taps. AddImage would not do here, because it
    // switches the raycast target off.
    tapArea.AddComponent<engine::Image>().SetColor(kClear);
    // The listener holds a Ref and tests it, so a click that comes after the window is gone does
    // nothing.
    tapArea.AddComponent<engine::Button>().OnClick().AddListener([window = engine::Ref<CommonStartUI>(start)] {
        if (window) window->OnTap();
    });
    start.m_tapStartArea = &tapArea;

    // Over the sky, above the first door pair, so that nothing hides its pickups.
    GameObject& title = Element(world, "RecipeTitle", &root, {0, 900}, {1000, 70});
    AddOutlinedLabel(title, "Today's recipe", 48, 3.0f);
    // The three blocks are stacked closely: the title ends at 865, this box covers 860 to 740, and
    // the dialog begins at 725. A taller box here would overlap its neighbours.
    GameObject& recipeName = Element(world, "RecipeName", &root, {0, 800}, {1100, 120});
    start.m_recipeNameTxt = &AddLabel(recipeName, "", 84, kGold);
    AddOutline(recipeName, 4.0f);

    GameObject& judge = Element(world, "JudgeDialog", &root, {0, 650}, {920, 150});
    AddImage(judge, kPanel, 40.0f);
    AddSmallLabel(Stretched(world, "Text", &judge), "Bring me the right ingredients!", 46, kInk);
    start.m_judgeDialogRoot = &judge;

    BuildJoyStickHint(world, root, start);
    BuildSlideHint(world, root, start);
    BuildTapHint(world, root, start);
    BuildDragAndReleaseHint(world, root, start);
    // Made last, so the switch lies over the tap area. Its button picture takes the pointer, so a
    // tap on it goes to the switch and not to OnTap.
    AddSoundToggle(world, root);
    return root;
}

constexpr glm::vec4 kLosePanel = palette::Rgb(0xF3DDD5, 0.92f);

// Hands back the two parts the window has to be wired to. The pointers own nothing; they refer to
// the hierarchy just built.
struct ResultPanel {
    GameObject* panel;
    engine::Text* dishName;
};

// Stored inactive: Init shows only the panel of the result.
ResultPanel AddResultPanel(World& world, GameObject& root, std::string name, const glm::vec4& color,
                           const glm::vec4& titleColor, std::string title, std::string caption) {
    GameObject& panel = Inactive(Element(world, std::move(name), &root, {0, 150}, {900, 520}));
    AddImage(panel, color, 60.0f);
    AddLabel(Element(world, "Title", &panel, {0, 150}, {820, 110}), std::move(title), 76, titleColor);
    AddSmallLabel(Element(world, "Caption", &panel, {0, 10}, {820, 70}), std::move(caption), 46, kInk);
    engine::Text& dishName = AddLabel(Element(world, "DishName", &panel, {0, -100}, {820, 110}), "", 64, kInk);
    return {&panel, &dishName};
}

GameObject& BuildFinishUI(World& world) {
    GameObject& root = Stretched(world, "FinishUI", nullptr);
    auto& finish = AddWindow<FinishUI>(root);
    // The timings are copied from the tuning table as the window is built, replacing whatever
    // defaults the component has, so they are to be changed in the table.
    finish.m_panelDropTime = kMainGameTuning.finishPanelDropTime;
    finish.m_coinGroupFadeTime = kMainGameTuning.finishCoinGroupFadeTime;
    finish.m_windowCoinCountTime = kMainGameTuning.finishCoinCountTime;
    finish.m_hudCoinCountTime = kMainGameTuning.hudCoinCountTime;
    AddImage(Stretched(world, "Shade", &root), kShade);

    // High over the panel, clear of the judge's emoji in the world below it.
    GameObject& effect = Inactive(Element(world, "VictoryEffect", &root, {0, 880}, {1000, 200}));
    AddLabel(effect, "🎉 ✨ 🎉", 130, kWhite);
    finish.m_victoryEffect = &effect;

    const ResultPanel win = AddResultPanel(world, root, "WinBg", kPanel, palette::kWin, "Level Complete!", "You cooked");
    const ResultPanel lose =
        AddResultPanel(world, root, "LoseBg", kLosePanel, palette::kLose, "So Close!", "The judge got");
    // A loss shows a grey, desaturated panel.
    lose.panel->AddComponent<engine::GrayscaleEffect>();
    // Both panels stand in the same place, {0, 150}, so one must be hidden while the other shows.
    // Note that m_resultDishName is the win panel's label; the lose panel has a field of its own.
    finish.m_winBg = &win.panel->GetTransform();
    finish.m_resultDishName = win.dishName;
    finish.m_loseBg = &lose.panel->GetTransform();
    finish.m_loseDishName = lose.dishName;

    constexpr glm::vec2 kCoinsAt{0, -420};
    GameObject& coinGroup = Element(world, "CoinGroup", &root, kCoinsAt, {420, 120});
    auto& group = coinGroup.AddComponent<engine::CanvasGroup>();
    // Hidden by its alpha and not by SetActive, so the group is live from the start and raising
    // the alpha fades in the counter with its icon and panel.
    group.SetAlpha(0.0f);
    AddImage(coinGroup, kPanel, 60.0f);
    AddLabel(Element(world, "CoinIcon", &coinGroup, {-120, 0}, {100, 100}), "🪙", 76, kWhite);
    finish.m_coinTxt = &AddLabel<engine::RichText>(Element(world, "CoinTxt", &coinGroup, {50, 0}, {220, 100}), "0",
                                                   68, kInk);
    finish.m_coinGroup = &group;

    // The coins burst from the counter and draw above the panels.
    finish.m_moneyAnim = &AddMoneyAnim(world, root, kCoinsAt);

    // Hidden until the window shows it. Its top edge at -700 + 75 = -625 leaves room below the
    // coin counter, which ends at -480.
    GameObject& next = Inactive(Element(world, "Continue", &root, {0, -700}, kButtonSize));
    engine::Button& button = AddButton(world, next, "Continue");
    button.OnClick().AddListener([window = engine::Ref<FinishUI>(finish)] {
        if (window) window->OnClickNext();
    });
    finish.m_clickContinue = &button;
    return root;
}

GameObject& BuildCommonAddScoreAnimUI(World& world) {
    GameObject& root = Stretched(world, "CommonAddScoreAnimUI", nullptr);
    auto& window = AddWindow<CommonAddScoreAnimUI>(root, true);
    // The pop is inactive both in its template and in this copy, so the source never shows by
    // itself; a null here means its template could not be instantiated.
    window.m_unit = Prototype<AddScoreAnimUnit>(world, kScorePopTemplate, root);
    return root;
}

// Gives window names the same "UI/" prefix that the two unit paths carry, so a window is looked up
// by its name with that prefix in front.
std::string WindowPath(const std::string& uiName) { return "UI/" + uiName; }

}  // namespace

// The coin and score units must be known before the finish and score windows are built, because
// those builders instantiate them by path and would otherwise store null prototypes.
void RegisterUITemplates(World& world) {
    world.RegisterTemplate(kCoinTemplate, BuildCoin);
    world.RegisterTemplate(kScorePopTemplate, BuildScorePop);
    world.RegisterTemplate(WindowPath(Consts::UI::CommonStartUI), BuildCommonStartUI);
    world.RegisterTemplate(WindowPath(Consts::UI::FinishUI), BuildFinishUI);
    world.RegisterTemplate(WindowPath(Consts::UI::MainHUD), BuildMainHUD);
    world.RegisterTemplate(WindowPath(Consts::UI::PopupMsg), BuildPopupMsg);
    world.RegisterTemplate(WindowPath(Consts::UI::LevelProgressUI), BuildLevelProgressUI);
    world.RegisterTemplate(WindowPath(kCommonAddScoreAnimUIName), BuildCommonAddScoreAnimUI);
}

// Call this after RegisterUITemplates: the shared coin burst at the end instantiates the coin
// template straight away.
UIMgr& BuildUIMgr(World& world) {
    auto& ui = world.CreateGameObject("UIMgr").AddComponent<UIMgr>();
    engine::Canvas& uiCanvas = engine::Canvas::Create(world, "UICanvas", 0);
    engine::Canvas& popUpCanvas = engine::Canvas::Create(world, "PopUpCanvas", 10);
    ui.UICanvas = &uiCanvas;
    ui.PopUpCanvas = &popUpCanvas;

    // An orthographic camera whose view is exactly the canvas: one canvas unit per world unit,
    // the canvas plane at z 0 in front of it.
    GameObject& cameraObject = world.CreateGameObject("UICamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    const engine::Input& input = world.GetInput();
    // The canvas size is worked out once, from the screen size at this moment; nothing here
    // follows a later resize.
    const glm::vec2 canvasSize = engine::RectTransform::CanvasSizeForScreen(input.ScreenWidth(), input.ScreenHeight());
    camera.SetOrthographic(true);
    // An orthographic size is half the visible height, so a canvas 2000 units high needs 1000 to
    // fit exactly.
    camera.SetOrthographicSize(canvasSize.y * 0.5f);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(2000.0f);
    // Clearing depth alone keeps the picture already drawn, so the windows appear over the level
    // and not on a blank background.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetDepth(10.0f);
    // It sees the windows' layer only, never the level.
    camera.SetCullingMask(1u << Consts::UILayer::ShowUiLayerNumber);
    // From z -1000 the canvas plane is 1000 away, midway to the far plane at 2000, so elements
    // shifted in depth to either side stay in view.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -1000.0f});
    ui.UICamera = &camera;

    world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

    // This burst hangs on the pop-up canvas and belongs to the manager, apart from the one that
    // the finish window makes for itself.
    ui.m_moneyAnimUI = &AddMoneyAnim(world, popUpCanvas.GetGameObject(), {0, 0});
    return ui;
}
