#pragma once
// A window session that a test draws itself: the seeded, fixed-step game beside an offscreen
// window of the given size, the pointer in the game's screen units, and a renderer with the
// letterboxed viewport the window run would draw into.

#include "app/window_run.h"
#include "engine/core/world.h"
#include "engine/platform/letterbox.h"
#include "engine/render/renderer.h"
#include "tests/app/window_session_fixture.h"

#include <optional>

class DrawnSessionFixture : public WindowSessionFixture {
protected:
    void StartDrawnSession(int width, int height) {
        StartSession(width, height, {"--fixed-step", "--seed", "7"});
        ASSERT_FALSE(HasFatalFailure());
        engine::World& world = session->GetWorld();
        world.GetInput().SetScreen(WindowRun::kScreenWidth, WindowRun::kScreenHeight, world.GetInput().Dpi());
        viewport = engine::Letterbox({WindowRun::kScreenWidth, WindowRun::kScreenHeight}, window->DrawableSize()).Viewport();
        renderer.emplace();
    }
    void TearDown() override {
        renderer.reset();
        WindowSessionFixture::TearDown();
    }

    engine::World& World() { return session->GetWorld(); }

    std::optional<engine::Renderer> renderer;
    engine::RectInt viewport;
};
