#include "offscreen_fixture.h"

#include "engine/render/scene_lighting.h"

using namespace engine;

namespace {

constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.0f};

using SceneDrawingTest = OffscreenFixture;

TEST_F(SceneDrawingTest, ALitRedBoxShowsRedInTheMiddleAndTheSkyGradientAtTheTop) {
    AddCamera();
    AddMesh("Box", PrimitiveMesh::Box, {0, 0, 4}, kRed);
    Render();
    const LightingSettings sky;
    const glm::vec4 middle = Mean(kWidth / 2 - 5, kHeight / 2 - 5, 10, 10);
    EXPECT_GT(middle.x, 0.3f);
    EXPECT_LT(middle.y, 0.15f);
    EXPECT_LT(middle.z, 0.15f);
    EXPECT_TRUE(Near(Mean(0, kHeight - 4, kWidth, 4), sky.skyTopColor, 0.03f));
    EXPECT_TRUE(Near(Mean(0, 0, kWidth, 4), sky.skyHorizonColor, 0.03f));
}

TEST_F(SceneDrawingTest, EveryBuiltInMeshShowsItsOutsideToACameraAboveIt) {
    Camera& camera = AddCamera();
    camera.GetTransform().SetPosition({0, 4, -7});
    camera.GetTransform().LookAt({0, 0.5f, 3});
    const PrimitiveMesh meshes[] = {PrimitiveMesh::Box,      PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                    PrimitiveMesh::Cylinder, PrimitiveMesh::Plane,  PrimitiveMesh::Quad};
    const glm::vec3 places[] = {{-1.6f, 0.5f, 1}, {0, 0.5f, 1}, {1.6f, 1, 1}, {-1.6f, 1, 5}, {0, 0.01f, 5}, {1.6f, 0.6f, 5}};
    for (int i = 0; i < 6; ++i) AddMesh("Mesh", meshes[i], places[i], {0.2f, 0.4f, 0.9f, 1.0f});
    Render();
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 screen = camera.WorldToScreenPoint(places[i]);
        const glm::vec4 color = Mean(static_cast<int>(screen.x) - 2, static_cast<int>(screen.y) - 2, 4, 4);
        EXPECT_GT(color.z, color.x + 0.2f) << "mesh " << i;
    }
}

}  // namespace
