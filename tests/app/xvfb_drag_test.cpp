// The real window on an X server of its own (Xvfb), played by a mouse that xdotool moves as a
// person would: the start tap, the pause window (game time stands still; Controls switches to
// dragging; Resume), then a 100-pixel drag that moves the chef sideways by the tuned amount and
// no farther once the finger stops. Each step waits for the game to have seen the mouse, frame
// by frame, never for the wall clock. Skipped where Xvfb or xdotool is not installed.

#include "app/game_session.h"
#include "app/window_run.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/sdl_events.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "game/level/loading_transition_mgr.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"
#include "game/scenes/main_game_tuning.h"
#include "game/ui/common_start_ui.h"
#include "game/ui/consts.h"
#include "game/ui/main_hud.h"
#include "game/ui/pause_button.h"
#include "game/ui/pause_ui.h"
#include "game/ui/ui_mgr.h"
#include "tests/app/game_state.h"
#include "tests/support/installed.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// A 9:16 window: three logical pixels to one of its own.
constexpr int kWindowWidth = 360;
constexpr int kWindowHeight = 640;
constexpr float kLogicalPerWindowPixel = static_cast<float>(WindowRun::kScreenWidth) / kWindowWidth;
// Far more frames than any step takes: a step not done by then never will be.
constexpr int kDragFrameBudget = 1200;

using test_support::Installed;

// An Xvfb of this test's own on a free display, ended with the test.
class XServer {
public:
    // The display's name, or empty when the server did not start.
    std::string Start() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return {};
        m_pid = fork();
        if (m_pid == 0) {
            close(pipeFds[0]);
            const std::string fd = std::to_string(pipeFds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2000x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        // Xvfb writes its display number once it takes clients.
        std::string number;
        char c = 0;
        while (m_pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeFds[0]);
        return number.empty() ? std::string() : ":" + number;
    }
    ~XServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
};

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

class XvfbDragTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        const std::string display = server.Start();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        setenv("ALSOFT_DRIVERS", "null", 0);
        const std::string size = std::to_string(kWindowWidth) + "x" + std::to_string(kWindowHeight);
        const CommandLineResult parsed =
            ParseCommandLine({"--window", size, "--fixed-step", "--seed", "7", "--data-dir", data.Path().string()});
        ASSERT_TRUE(parsed.options) << parsed.error;
        MainGameMgr::ResetProcessState();
        std::string error;
        window = engine::GlWindow::Open({.width = kWindowWidth, .height = kWindowHeight, .vsync = false}, error);
        ASSERT_TRUE(window) << error;
        events = std::make_unique<engine::SdlEvents>(*window);
        session = GameSession::Start(*parsed.options, report, error);
        ASSERT_TRUE(session) << error;
        run = std::make_unique<WindowRun>(*session, *window, *events, *parsed.options);
        windowId = Output("xdotool search --sync --onlyvisible --name 'Cooking Runner' | head -n 1");
        while (!windowId.empty() && windowId.back() == '\n') windowId.pop_back();
        ASSERT_FALSE(windowId.empty());
    }
    void TearDown() override {
        run.reset();
        session.reset();
        events.reset();
        window.reset();
    }

    engine::World& World() { return session->GetWorld(); }
    const engine::Input& Input() { return World().GetInput(); }

    // Frames of the window run until `reached` says so.
    void FramesUntil(const std::function<bool()>& reached, const std::string& what) {
        for (int frame = 0; frame < kDragFrameBudget; ++frame) {
            if (reached()) return;
            ASSERT_TRUE(run->Frame()) << "the run ended before " << what;
        }
        FAIL() << what << " did not come within " << kDragFrameBudget << " frames";
    }
    void FramesFor(float gameSeconds) {
        const float until = engine::Time::TimeSinceStart() + gameSeconds;
        FramesUntil([until] { return engine::Time::TimeSinceStart() >= until; }, "the time to pass");
    }

    void Xdotool(const std::string& arguments) {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }
    // The mouse to a point of the window, in its own pixels from the top left.
    void MouseTo(glm::ivec2 point) {
        Xdotool("mousemove --window " + windowId + " " + std::to_string(point.x) + " " + std::to_string(point.y));
        const glm::vec2 logical = Logical(point);
        FramesUntil([&] { return glm::length(Input().PointerPosition() - logical) < 1.0f; }, "the mouse's move");
    }
    void Press() {
        Xdotool("mousedown 1");
        FramesUntil([&] { return Input().PointerHeld(); }, "the button held");
    }
    void Lift() {
        Xdotool("mouseup 1");
        FramesUntil([&] { return !Input().PointerHeld(); }, "the button let go");
    }
    void Click(const engine::Transform& control) {
        const std::optional<glm::vec2> centre =
            engine::ScreenCenterOf(static_cast<const engine::RectTransform&>(control));
        ASSERT_TRUE(centre);
        MouseTo(WindowPoint(*centre));
        Press();
        Lift();
    }

    static glm::vec2 Logical(glm::ivec2 point) {
        return {point.x * kLogicalPerWindowPixel, WindowRun::kScreenHeight - point.y * kLogicalPerWindowPixel};
    }
    static glm::ivec2 WindowPoint(glm::vec2 logical) {
        return {static_cast<int>(logical.x / kLogicalPerWindowPixel),
                static_cast<int>((WindowRun::kScreenHeight - logical.y) / kLogicalPerWindowPixel)};
    }

    XServer server;
    test_support::TempFolder data{"cooking-xvfb-drag"};
    std::ostringstream report;
    std::unique_ptr<engine::GlWindow> window;
    std::unique_ptr<engine::SdlEvents> events;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WindowRun> run;
    std::string windowId;
};

TEST_F(XvfbDragTest, TheMouseSwitchesToDraggingInThePauseWindowAndA100PixelDragMovesTheChefTheTunedWay) {
    CommonStartUI* start = nullptr;
    FramesUntil([&] {
        UIMgr* ui = UIMgr::Instance();
        start = ui ? ui->GetUI<CommonStartUI>(Consts::UI::CommonStartUI) : nullptr;
        const LoadingTransitionMgr* overlay = LoadingTransitionMgr::Instance();
        return InState(GameState::Init) && start && start->Actived() && overlay && !overlay->m_uiRoot->ActiveSelf();
    }, "the start screen");
    ASSERT_FALSE(HasFatalFailure());
    Click(start->m_tapStartArea->GetTransform());
    FramesUntil([] { return InState(GameState::Play); }, "the run");
    ASSERT_FALSE(HasFatalFailure());

    UIMgr& ui = *UIMgr::Instance();
    PauseButton& pauseButton = *ui.GetUI<MainHUD>(Consts::UI::MainHUD)->GetGameObject().GetComponentInChildren<PauseButton>();
    FramesUntil([&] { return pauseButton.m_button->ActiveInHierarchy(); }, "the pause button");
    ASSERT_FALSE(HasFatalFailure());
    Click(pauseButton.m_button->GetTransform());
    PauseUI& pause = *ui.GetUI<PauseUI>(Consts::UI::PauseUI);
    ASSERT_TRUE(pause.Actived());
    ASSERT_TRUE(World().GamePaused());
    PlayerController& chef = *PlayerController::Instance();
    const glm::vec3 pausedAt = chef.GetTransform().Position();
    for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(run->Frame());
    EXPECT_EQ(chef.GetTransform().Position(), pausedAt);

    engine::Transform& panel = *pause.GetTransform().Find("Panel");
    Click(*panel.Find("ControlsBtn"));
    EXPECT_EQ(chef.m_controlType, PlayerControlType::DragMove);
    EXPECT_EQ(pause.m_controlsTxt->GetText(), PauseUI::DRAG_TEXT);
    Click(*panel.Find("ResumeBtn"));
    EXPECT_FALSE(pause.Actived());
    EXPECT_FALSE(World().GamePaused());
    ASSERT_FALSE(HasFatalFailure());

    // Down in the lower half of the window, held a moment, then 100 pixels right in steps of
    // 10 and held still.
    const glm::ivec2 from{kWindowWidth / 2 - 50, kWindowHeight * 3 / 4};
    MouseTo(from);
    Press();
    FramesFor(0.2f);
    const float before = chef.GetTransform().Position().x;
    for (int step = 1; step <= 10; ++step) MouseTo(from + glm::ivec2(10 * step, 0));
    FramesFor(0.6f);
    ASSERT_FALSE(HasFatalFailure());
    const float dragged = chef.GetTransform().Position().x - before;
    const float tuned = 100 * kLogicalPerWindowPixel * kMainGameTuning.dragUnitsPerScreenWidth / WindowRun::kScreenWidth;
    EXPECT_NEAR(dragged, tuned, 0.03f);
    // The finger stays where it stopped: so does the chef, across the track.
    const glm::vec3 stopped = chef.GetTransform().Position();
    FramesFor(0.5f);
    EXPECT_NEAR(chef.GetTransform().Position().x, stopped.x, 1e-3f);
    EXPECT_GT(chef.GetTransform().Position().z, stopped.z + 2.0f);
    Lift();
}

}  // namespace
