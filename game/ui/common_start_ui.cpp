/*
 * Runs the window shown before a level starts. Init shows one of four control hints and starts its
 * looping animation; a tap or the window being disabled ends it through StopHints. The joystick
 * and slide hints loop inside a single tween, while the drag hint restarts itself through a
 * delayed call after each release. m_isDisable tells a finished drag path whether to go on.
 */
#include "game/ui/common_start_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/delayed_calls.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/level/main_game_mgr.h"

namespace {
constexpr float kJoyStickPathTime = 2.0f;
constexpr float kSlideTime = 2.0f;
constexpr float kDragPathTime = 1.5f;
constexpr float kReleaseScale = 1.1f;
constexpr float kReleaseTime = 0.6f;
// Counted from the start of the 0.6 s release, so the hand stays invisible for about 0.2 s before
// the next drag. One full cycle takes 1.5 + 0.8 = 2.3 s.
constexpr float kDragRestartDelay = 0.8f;
constexpr int kPathResolution = 10;

// Empty references are skipped, so a hint group that is not set needs no check by the caller.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Kill(engine::Object* target) {
    if (target) engine::DOKill(*target);
}
}  // namespace

// Every group is switched on or off here, so calling it with another type replaces the visible
// hint. The tap hint has no animation to start.
void CommonStartUI::Init(CommonStartUIType uiType) {
    SetActive(m_joyStickRoot, uiType == CommonStartUIType::JoyStick);
    SetActive(m_slideRoot, uiType == CommonStartUIType::Slide);
    SetActive(m_tapRoot, uiType == CommonStartUIType::Tap);
    SetActive(m_dragAndReeleaseRoot, uiType == CommonStartUIType::DragAndRelease);
    SetActive(m_tapStartArea, true);
    switch (uiType) {
        case CommonStartUIType::JoyStick: JoyStickInit(); break;
        case CommonStartUIType::Slide: SlideInit(); break;
        case CommonStartUIType::DragAndRelease: DragAndReleaseInit(); break;
        case CommonStartUIType::Tap: break;
    }
    // Cleared before the first drag path can complete, 1.5 s later; left true by an earlier
    // StopHints, it would end the drag hint after one pass.
    m_isDisable = false;
    const MainGameMgr* game = MainGameMgr::Instance();
    // The dialog is hidden only in random dish mode; without a MainGameMgr it shows.
    SetActive(m_judgeDialogRoot, !(game && game->RandomDishMode));
}

void CommonStartUI::SetLevelRecipeType(const std::string& recipe) {
    m_recipeNameTxt->SetText(Kavo::Singleton<FoodManager>::Instance().GetRecipeName(recipe));
}

void CommonStartUI::OnTap() {
    // Switched off before the event goes out, so the area takes no second tap while listeners
    // respond.
    SetActive(m_tapStartArea, false);
    StopHints();
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_TAP_COMMON_START_UI);
}

void CommonStartUI::OnDisable() { StopHints(); }

// Kills the tweens of all the hints, whichever one was running, since it does not know the type
// given to Init.
void CommonStartUI::StopHints() {
    m_isDisable = true;
    Kill(m_joytickHandImg.Get());
    Kill(m_slidefinger.Get());
    Kill(m_dragAndReleaseHandRoot.Get());
    Kill(m_dragAndReleaseHandImg.Get());
    SetActive(m_joyStickRoot, false);
    SetActive(m_slideRoot, false);
    SetActive(m_tapRoot, false);
    SetActive(m_dragAndReeleaseRoot, false);
}

void CommonStartUI::JoyStickInit() {
    std::vector<glm::vec3> points;
    // World positions are read afresh at each start, and empty waypoints are left out of the path.
    for (const auto& waypoint : m_joyStickMovePaths)
        if (waypoint) points.push_back(waypoint->Position());
    engine::DOKill(*m_joytickHandImg);
    engine::DOPath(*m_joytickHandImg, points, kJoyStickPathTime, engine::PathType::Linear,
                   engine::PathMode::Sidescroller2D, kPathResolution)
        .SetLoops(-1, engine::LoopType::Restart);
}

void CommonStartUI::SlideInit() {
    engine::Transform& finger = *m_slidefinger;
    // The tween starts from wherever the finger stands. Without this reset, a hint stopped halfway
    // would later swing over only the remaining stretch.
    finger.SetLocalPosition(m_slidefingerInitPos->LocalPosition());
    engine::DOKill(finger);
    // Yoyo plays every second loop backwards, so the finger glides 2 s each way without jumping.
    engine::DOLocalMoveX(finger, m_slidefingerTarget->LocalPosition().x, kSlideTime)
        .SetEase(engine::Ease::InOutCubic)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void CommonStartUI::DragAndReleaseInit() {
    // Captured once and reused by later hints, so moving the waypoints afterwards does not change
    // the path.
    if (m_dragAndReleasePaths.empty())
        for (const auto& waypoint : m_dragAndReleaseMovePaths)
            if (waypoint) m_dragAndReleasePaths.push_back(waypoint->Position());
    PlayDragAndReleaseAnim();
}

// Plays one drag and release, then schedules itself for the next. Each round begins by undoing the
// last one's end state: the hand at the path's end, the image faded to 0 and scaled to 1.1.
void CommonStartUI::PlayDragAndReleaseAnim() {
    engine::Transform& hand = *m_dragAndReleaseHandRoot;
    engine::Image& handImg = *m_dragAndReleaseHandImg;
    engine::DOKill(hand);
    engine::DOKill(handImg);
    if (!m_dragAndReleaseMovePaths.empty() && m_dragAndReleaseMovePaths.front())
        hand.SetPosition(m_dragAndReleaseMovePaths.front()->Position());
    glm::vec4 color = handImg.Color();
    color.w = 1.0f;
    handImg.SetColor(color);
    handImg.GetTransform().SetLocalScale(glm::vec3(1.0f));

    // The path dies with the hand, which is part of this window.
    engine::DOPath(hand, m_dragAndReleasePaths, kDragPathTime, engine::PathType::Linear,
                   engine::PathMode::Sidescroller2D, kPathResolution)
        .OnComplete([this] {
            // A path that completes after the hints were stopped must not start a release or
            // another round.
            if (m_isDisable) return;
            engine::Image& img = *m_dragAndReleaseHandImg;
            // Growing and fading together for 0.6 s shows the finger lifting off.
            engine::DOScale(img.GetTransform(), kReleaseScale, kReleaseTime);
            engine::DOFade(img, 0.0f, kReleaseTime);
            engine::DelayedCall(kDragRestartDelay, [this] { PlayDragAndReleaseAnim(); }, this);
        });
}
