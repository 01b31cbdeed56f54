/*
 * Lays out the level progress window: a bar with a badge at either end and a marker that shows the
 * percentage. The bar's pieces hang under one object, so they can move as a whole, while a
 * separate empty mark keeps its resting place. The builder only places and links these;
 * LevelProgressUI receives pointers to them for its later updates.
 */
#include "game/scenes/level_progress_builder.h"

#include "game/scenes/ui_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "game/ui/level_progress_ui.h"

#include <glm/glm.hpp>

namespace {
constexpr glm::vec4 kGold = palette::kGold;
constexpr glm::vec4 kBarBack = palette::Rgb(0x3D405B, 0.55f);
}  // namespace

using engine::GameObject;
using engine::World;
using namespace ui_builders;

namespace {

// A level badge: a disc with the level number; the reach mark, when given, lies under the number.
engine::RichText& AddLevelBadge(World& world, GameObject& bar, std::string name, float x, const glm::vec4& disc,
                                engine::Image** reachMark) {
    GameObject& badge = Element(world, std::move(name), &bar, {x, 0}, {96, 96});
    AddImage(badge, disc, 48.0f);
    // Made before the number, so it is drawn beneath it, and inactive at first. A caller that
    // passes null gets no mark.
    if (reachMark) *reachMark = &AddImage(Inactive(Stretched(world, "ReachImg", &badge)), kGold, 48.0f);
    GameObject& number = Stretched(world, "LevelTxt", &badge);
    auto& label = AddLabel<engine::RichText>(number, "1", 52, kWhite);
    AddOutline(number, 3.0f);
    return label;
}

}  // namespace

GameObject& BuildLevelProgressUI(World& world) {
    GameObject& root = Stretched(world, "LevelProgressUI", nullptr);
    auto& progress = AddWindow<LevelProgressUI>(root);
    constexpr glm::vec2 kBarRest{0, 820};
    // A child of the window and not of the bar, so it stays put when the bar moves.
    GameObject& restMark = Element(world, "InitBarPos", &root, kBarRest, {0, 0});
    GameObject& bar = Element(world, "Root", &root, kBarRest, {640, 140});

    // The bar spans x -140 to 160 (its width is m_progressBarImgWidth), so the marker at
    // width x amount - 140 rides on the end of the fill.
    const auto barWidth = static_cast<float>(progress.m_progressBarImgWidth);
    AddImage(Element(world, "BarBack", &bar, {10, 0}, {barWidth, 30}), kBarBack, 15.0f);
    engine::Image& fill = AddImage(Element(world, "ProgressBar", &bar, {10, 0}, {barWidth, 30}), kGold, 15.0f);
    fill.SetImageType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);

    engine::Image* reachMark = nullptr;
    // The badges leave equal gaps to the bar: -220 + 48 = -172 is 32 left of its start at -140,
    // and 240 - 48 = 192 is 32 right of its end at 160.
    progress.m_previousLevelTxt = &AddLevelBadge(world, bar, "PreviousLevel", -220, kGold, nullptr);
    progress.m_nextLevelTxt = &AddLevelBadge(world, bar, "NextLevel", 240, kBarBack, &reachMark);
    progress.m_nextLevelTxt->SetColor(kGold);
    // Filled in by the NextLevel badge call above, so it is no longer null here.
    progress.m_nextLevelReachImg = reachMark;

    GameObject& marker = Element(world, "ProgressIcon", &bar, {-140, 64}, {110, 56});
    AddImage(marker, kPanel, 28.0f);
    progress.m_progressTxt = &AddLabel<engine::RichText>(Stretched(world, "ProgressTxt", &marker), "0%", 36, kInk);

    progress.m_root = &bar.GetTransform();
    progress.m_progressBar = &fill;
    progress.m_progressIconRoot = &marker.GetTransform();
    progress.m_initBarPos = &restMark.GetTransform();
    return root;
}
