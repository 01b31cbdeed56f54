#pragma once
// The game's window templates and the UI manager's part of the game scene. Layouts are in
// canvas units of the 1280-wide canvas, centred on the screen, for portrait phones.
//
// Templates: "UI/CommonStartUI", "UI/FinishUI", "UI/MainHUD", "UI/PopupMsg",
// "UI/LevelProgressUI", "UI/CommonAddScoreAnimUI" (the score-pop window), and the two units
// the windows clone: "UI/CommonMoneyAnimUnit" (one coin) and "UI/AddScoreAnimUnit" (one pop).

#include <string>

namespace engine {
class World;
}

class UIMgr;

// The window name of the score-pop window, which has none among the game's window names.
inline const std::string kCommonAddScoreAnimUIName = "CommonAddScoreAnimUI";

void RegisterUITemplates(engine::World& world);

// Builds the window manager with its two canvases (windows, and pop-ups above them), the UI
// camera that sees those canvases, the event system that clicks their buttons and the coin
// burst of UIMgr::PlayMoneyAnim. Call it from a scene builder after RegisterUITemplates.
UIMgr& BuildUIMgr(engine::World& world);
