#pragma once
// A world drawn by the GL renderer into an offscreen window of 180 x 320 pixels (the 9:16
// screen), with helpers that read the colours of regions of the frame and keep it as a PNG.

#include "engine/core/world.h"
#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    static void SetUpTestSuite();
    void SetUp() override;

    // A camera at the origin looking along +z.
    engine::Camera& AddCamera(const std::string& name = "Camera");
    engine::MeshRenderer& AddMesh(const std::string& name, engine::PrimitiveMesh mesh, const glm::vec3& position,
                                  const glm::vec4& color, const glm::vec3& scale = glm::vec3(1.0f));
    // Draws one frame of the world and keeps it.
    const engine::Texture2D& Render(const std::string& suffix = "");
    // Writes the last frame to render_captures/<suite>.<test><suffix>.png in the build folder.
    void Keep(const std::string& suffix = "") const;
    // The mean colour of a rectangle of the last frame, in 0..1.
    glm::vec4 Mean(int x, int y, int width, int height) const;
    glm::vec4 Pixel(int x, int y) const;

    // One window for the whole test program, open until the process ends: the GL driver stays
    // loaded, so what it keeps for the process is told apart from our own leaks.
    inline static engine::GlWindow* s_window = nullptr;
    engine::World world;
    std::optional<engine::Renderer> renderer;
    std::optional<engine::Texture2D> frame;
};


inline void OffscreenFixture::SetUpTestSuite() {
    if (s_window) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    s_window = engine::GlWindow::Open({.title = "render test", .width = kWidth, .height = kHeight, .vsync = false}, error)
                   .release();
    ASSERT_TRUE(s_window) << error;
}

inline void OffscreenFixture::SetUp() {
    ASSERT_TRUE(s_window);
    world.GetInput().SetScreen(kWidth, kHeight, 160.0f);
    renderer.emplace();
}

inline engine::Camera& OffscreenFixture::AddCamera(const std::string& name) {
    engine::World::BuildScope build(world);
    return world.CreateGameObject(name).AddComponent<engine::Camera>();
}

inline engine::MeshRenderer& OffscreenFixture::AddMesh(const std::string& name, engine::PrimitiveMesh mesh,
                                                const glm::vec3& position, const glm::vec4& color,
                                                const glm::vec3& scale) {
    engine::World::BuildScope build(world);
    engine::GameObject& object = world.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    auto& meshRenderer = object.AddComponent<engine::MeshRenderer>();
    meshRenderer.SetMesh(mesh);
    meshRenderer.GetMaterial().baseColor = color;
    return meshRenderer;
}

inline const engine::Texture2D& OffscreenFixture::Render(const std::string& suffix) {
    renderer->RenderFrame(world, {0, 0, kWidth, kHeight});
    frame.emplace(renderer->ReadViewport());
    Keep(suffix);
    return *frame;
}

inline void OffscreenFixture::Keep(const std::string& suffix) const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // In the build folder, beside bin/.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "render_captures";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> png = frame->EncodeToPNG();
    std::ofstream(folder / (std::string(test->test_suite_name()) + "." + test->name() + suffix + ".png"),
                  std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

inline glm::vec4 OffscreenFixture::Mean(int x, int y, int width, int height) const {
    glm::vec4 sum(0.0f);
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) sum += frame->GetPixel(column, row);
    return sum / static_cast<float>(width * height);
}

inline glm::vec4 OffscreenFixture::Pixel(int x, int y) const { return frame->GetPixel(x, y); }

// Each channel within `tolerance` of the expected colour.
inline ::testing::AssertionResult Near(const glm::vec4& actual, const glm::vec3& expected, float tolerance = 0.06f) {
    const glm::vec3 difference = glm::abs(glm::vec3(actual) - expected);
    if (difference.x <= tolerance && difference.y <= tolerance && difference.z <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not near (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}
