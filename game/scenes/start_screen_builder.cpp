#include "game/scenes/start_screen_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/main_game_tuning.h"
#include "game/scenes/sound_toggle_builder.h"
#include "game/ui/common_start_ui.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace {
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kTouchDot{1.0f, 1.0f, 1.0f, 0.85f};
// Canvas units from the screen's centre: the recipe's name at the top, under the progress bar;
// the hints in the lower third, where a thumb rests, and the judge's line under them.
constexpr float kRecipeY = 615.0f;
constexpr float kHintY = -640.0f;
constexpr float kJudgeLineY = -990.0f;
}  // namespace

using engine::GameObject;
using engine::World;
using namespace ui_builders;

namespace {

// A hint's caption under its animation.
void AddCaption(World& world, GameObject& hint, std::string text) {
    GameObject& caption = Element(world, "Caption", &hint, {0, -150}, {900, 80});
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
    for (const glm::vec2& point : points)
        waypoints.emplace_back(&Element(world, "Waypoint", &hint, point, {0, 0}).GetTransform());
    return waypoints;
}

void BuildJoyStickHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "JoyStickRoot", &root, {0, kHintY}, {800, 400}));
    AddImage(Element(world, "Pad", &hint, {0, 0}, {320, 320}), {1.0f, 1.0f, 1.0f, 0.25f}, 160.0f);
    // Round the pad and back to the top, so that every loop closes.
    start.m_joyStickMovePaths = AddWaypoints(world, hint, {{0, 110}, {110, 0}, {0, -110}, {-110, 0}, {0, 110}});
    start.m_joytickHandImg = &AddFinger(world, hint, {0, 110}).GetTransform();
    AddCaption(world, hint, "Move to steer");
    start.m_joyStickRoot = &hint;
}

void BuildSlideHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "SlideRoot", &root, {0, kHintY}, {800, 300}));
    AddImage(Element(world, "Track", &hint, {0, 40}, {560, 14}), {1.0f, 1.0f, 1.0f, 0.5f}, 7.0f);
    start.m_slidefingerInitPos = &Element(world, "SlideFrom", &hint, {-250, 0}, {0, 0}).GetTransform();
    start.m_slidefingerTarget = &Element(world, "SlideTo", &hint, {250, 0}, {0, 0}).GetTransform();
    start.m_slidefinger = &AddFinger(world, hint, {-250, 0}).GetTransform();
    AddCaption(world, hint, "Slide to move");
    start.m_slideRoot = &hint;
}

void BuildTapHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "TapRoot", &root, {0, kHintY}, {800, 200}));
    AddOutlinedLabel(hint, "Tap to start", 64, 3.0f);
    start.m_tapRoot = &hint;
}

void BuildDragAndReleaseHint(World& world, GameObject& root, CommonStartUI& start) {
    GameObject& hint = Inactive(Element(world, "DragAndReleaseRoot", &root, {0, kHintY}, {800, 400}));
    start.m_dragAndReleaseMovePaths = AddWaypoints(world, hint, {{-260, -60}, {0, 90}, {260, -60}});
    GameObject& hand = Element(world, "HandRoot", &hint, {-260, -60}, {120, 120});
    start.m_dragAndReleaseHandImg = &AddImage(Stretched(world, "HandImg", &hand), kTouchDot, 60.0f);
    start.m_dragAndReleaseHandRoot = &hand.GetTransform();
    AddCaption(world, hint, "Drag and release");
    start.m_dragAndReeleaseRoot = &hint;
}

}  // namespace

GameObject& BuildCommonStartUI(World& world) {
    GameObject& root = Stretched(world, "CommonStartUI", nullptr);
    auto& start = AddWindow<CommonStartUI>(root);
    // It fades away as the tap starts the run.
    root.AddComponent<engine::CanvasGroup>();
    start.m_fadeTime = kMainGameTuning.startScreenFadeTime;

    // First child, so it lies under everything else; nothing above it takes the pointer.
    GameObject& tapArea = Stretched(world, "TapStartArea", &root);
    tapArea.AddComponent<engine::Image>().SetColor(kClear);
    tapArea.AddComponent<engine::Button>().OnClick().AddListener([window = engine::Ref<CommonStartUI>(start)] {
        if (window) window->OnTap();
    });
    start.m_tapStartArea = &tapArea;

    GameObject& title = Element(world, "RecipeTitle", &root, {0, kRecipeY + 100}, {1000, 70});
    AddOutlinedLabel(title, "Today's recipe", 48, 3.0f);
    GameObject& recipeName = Element(world, "RecipeName", &root, {0, kRecipeY}, {1100, 120});
    start.m_recipeNameTxt = &AddLabel(recipeName, "", 84, palette::kGold);
    AddOutline(recipeName, 4.0f);

    GameObject& judge = Element(world, "JudgeDialog", &root, {0, kJudgeLineY}, {920, 150});
    AddImage(judge, kPanel, 40.0f);
    AddSmallLabel(Stretched(world, "Text", &judge), "Bring me the right ingredients!", 46, kInk);
    start.m_judgeDialogRoot = &judge;

    BuildJoyStickHint(world, root, start);
    BuildSlideHint(world, root, start);
    BuildTapHint(world, root, start);
    BuildDragAndReleaseHint(world, root, start);
    // A thumb's target: 160 units stay 45 CSS pixels tall on a phone page only 360 wide.
    AddSoundToggle(world, root, {230, -130}, {380, 160}, {0.0f, 1.0f});
    return root;
}
