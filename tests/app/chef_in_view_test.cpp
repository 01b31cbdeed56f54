// The chef stays in the picture wherever the walls let it go: a level steered hard left, then
// hard right, by a scripted finger, drawn for real on every frame of the run (SDL's offscreen
// driver, Mesa's software GL) in a small window. What the chef covers is told by drawing the
// frame again with the chef hidden; the name tag floating over it, wider than the chef, is told
// apart and only has to stay wholly in view. Pictures at both walls are kept in key-moments/.

#include "app/autoplay_bot.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/png_encoder.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "game/level/binary_door.h"
#include "game/level/player_controller.h"
#include "game/scenes/main_game_scene.h"
#include "game/ui/player_name_ui.h"
#include "tests/app/drawn_session_fixture.h"
#include "tests/app/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kViewWidth = 216;
constexpr int kViewHeight = 384;
// How far from either side of the view the chef keeps, at the least.
constexpr float kMargin = 0.12f;
constexpr int kRunFrameBudget = 3000;
// Where the finger holds: the screen's middle, and its two sides for a full slide.
constexpr glm::vec2 kTouchDown{540.0f, 600.0f};

// The columns a thing covers: from its leftmost to its rightmost changed pixel.
struct Columns {
    int left = kViewWidth;
    int right = -1;
    bool Empty() const { return right < left; }
};

class ChefInViewTest : public DrawnSessionFixture {
protected:
    void SetUp() override {
        StartDrawnSession(kViewWidth, kViewHeight);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(viewport.width, kViewWidth);
    }

    // The chef's meshes and pictures (its stack too), and apart from them its name tag's.
    struct Parts {
        std::vector<engine::Component*> chef;
        std::vector<engine::Component*> tag;
    };
    static Parts PartsOf(const engine::GameObject& chef) {
        Parts parts;
        std::vector<engine::Graphic*> tag;
        if (const PlayerNameUI* nameUI = chef.GetComponentInChildren<PlayerNameUI>())
            tag = nameUI->GetGameObject().GetComponentsInChildren<engine::Graphic>();
        for (engine::MeshRenderer* mesh : chef.GetComponentsInChildren<engine::MeshRenderer>())
            if (mesh->Component::Enabled()) parts.chef.push_back(mesh);
        for (engine::Graphic* graphic : chef.GetComponentsInChildren<engine::Graphic>()) {
            if (!graphic->Enabled()) continue;
            const bool onTag = std::find(tag.begin(), tag.end(), graphic) != tag.end();
            (onTag ? parts.tag : parts.chef).push_back(graphic);
        }
        return parts;
    }

    // Draws the frame, then again without the given parts: the columns where they showed.
    Columns ColumnsOf(const std::vector<engine::Component*>& parts) {
        renderer->RenderFrame(World(), viewport);
        drawn.emplace(renderer->ReadViewport());
        for (engine::Component* part : parts) part->SetEnabled(false);
        renderer->RenderFrame(World(), viewport);
        const engine::Texture2D without = renderer->ReadViewport();
        for (engine::Component* part : parts) part->SetEnabled(true);
        Columns columns;
        const std::vector<engine::Color32>& shown = drawn->Pixels32();
        const std::vector<engine::Color32>& behind = without.Pixels32();
        for (size_t i = 0; i < shown.size(); ++i) {
            const engine::Color32 a = shown[i];
            const engine::Color32 b = behind[i];
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kChanged) continue;
            const int x = static_cast<int>(i % kViewWidth);
            columns.left = std::min(columns.left, x);
            columns.right = std::max(columns.right, x);
        }
        return columns;
    }

    void Keep(const std::string& name) {
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "key-moments";
        fs::create_directories(folder);
        const std::vector<uint8_t> png = engine::EncodePng(kViewWidth, kViewHeight, drawn->Pixels32(), false);
        std::ofstream(folder / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    static constexpr int kChanged = 6;
    std::optional<engine::Texture2D> drawn;
};

TEST_F(ChefInViewTest, TheChefStaysClearOfTheViewsSidesOnEveryFrameOfALevelSteeredHardLeftThenHardRight) {
    // The bot taps the start screen; from the run on the finger is this test's.
    AutoplayBot bot(AutoplayMode::Perfect, 7);
    for (int frame = 0; frame < kRunFrameBudget && !InState(GameState::Play); ++frame) {
        bot.BeforeFrame(World());
        ASSERT_TRUE(session->StepFrame(World().Config().deltaTime));
    }
    ASSERT_TRUE(InState(GameState::Play));
    PlayerController& chef = *PlayerController::Instance();
    float turnAt = 0.0f;  // half-way along the door pairs
    const std::vector<BinaryDoor*> doors = World().FindObjectsOfType<BinaryDoor>();
    ASSERT_FALSE(doors.empty());
    for (const BinaryDoor* door : doors) turnAt += door->GetTransform().Position().z / static_cast<float>(doors.size());
    engine::Input& finger = World().GetInput();
    finger.PressAt(kTouchDown);
    ASSERT_TRUE(session->StepFrame(World().Config().deltaTime));

    const int margin = static_cast<int>(kMargin * kViewWidth);
    float leftmost = 0.0f;
    float rightmost = 0.0f;
    int frames = 0;
    int frameOff = 0;  // the first frame that fails, if any
    for (; frames < kRunFrameBudget && InState(GameState::Play); ++frames) {
        const bool right = chef.GetTransform().Position().z > turnAt;
        finger.MoveTo(kTouchDown + glm::vec2(right ? 540.0f : -540.0f, 0.0f));
        ASSERT_TRUE(session->StepFrame(World().Config().deltaTime));
        if (!InState(GameState::Play)) break;
        const float x = chef.GetTransform().Position().x;
        const Parts parts = PartsOf(chef.GetGameObject());
        const Columns tag = ColumnsOf(parts.tag);
        EXPECT_TRUE(!tag.Empty() && tag.left > 0 && tag.right < kViewWidth - 1)
            << "frame " << frames << ": the name tag covers columns " << tag.left << ".." << tag.right;
        const Columns columns = ColumnsOf(parts.chef);
        if (x < leftmost) {
            leftmost = x;
            Keep("chef-at-the-left-wall");
        }
        if (x > rightmost) {
            rightmost = x;
            Keep("chef-at-the-right-wall");
        }
        const bool clear = !columns.Empty() && columns.left >= margin && columns.right < kViewWidth - margin;
        if (!clear && frameOff == 0) frameOff = frames + 1;
        EXPECT_TRUE(clear) << "frame " << frames << " of the run: the chef at x " << x << " covers columns "
                           << columns.left << ".." << columns.right << " of " << kViewWidth;
        if (frameOff != 0 && frames > frameOff + 10) break;  // enough said
    }
    EXPECT_TRUE(InState(GameState::Finish) || frameOff != 0) << "the run did not end within " << frames << " frames";
    // Both walls were reached.
    const float reach = kTrackHalfWidth - chef.m_characterController->Radius();
    EXPECT_LT(leftmost, -(reach - 0.05f));
    EXPECT_GT(rightmost, reach - 0.05f);
}

}  // namespace
