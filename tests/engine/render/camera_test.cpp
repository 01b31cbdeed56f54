/*
 * Checks how a camera maps world points to screen pixels and back, and which camera counts as the
 * main one. The projection tests run once per pose in the list, covering perspective and
 * orthographic views. Screen points have their origin at the bottom left, in pixels, and carry the
 * depth along the camera's forward axis in z. The remaining tests cover points behind the camera,
 * render targets and the choice of main camera as cameras are tagged, switched off or destroyed.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CameraCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    float fieldOfView;
    bool orthographic;
};

// Puts one camera in the pose under test on a screen of 1080 by 1920. Field of view and
// orthographic size are both set for every case, but the expected values use only the one that
// fits the projection.
class CameraProjectionTest : public ::testing::TestWithParam<CameraCase> {
protected:
    void SetUp() override {
        world.GetInput().SetScreen(1080, 1920, 401.0f);
        const CameraCase& c = GetParam();
        GameObject& object = world.CreateGameObject("Camera");
        object.GetTransform().SetPosition(c.position);
        object.GetTransform().SetEulerAngles(c.euler);
        camera = &object.AddComponent<Camera>();
        camera->SetFieldOfView(c.fieldOfView);
        camera->SetOrthographic(c.orthographic);
        camera->SetOrthographicSize(7.0f);
    }

    World world;
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, PointsAlongTheForwardAxisSitAtTheScreenCentre) {
    const Transform& t = camera->GetTransform();
    for (float depth : {0.5f, 3.0f, 42.0f}) {
        const glm::vec3 screen = camera->WorldToScreenPoint(t.Position() + t.Forward() * depth);
        // Half of 1080 by 1920 is (540, 960). Pose and projection must not shift it, and z must
        // return the distance that was put in.
        ExpectNear(screen, {540.0f, 960.0f, depth}, 5e-3f);
    }
}

TEST_P(CameraProjectionTest, TheFrustumEdgesMeetTheScreenEdgesWithTheOriginBottomLeft) {
    const Transform& t = camera->GetTransform();
    const float depth = 10.0f;
    // The field of view is the full vertical angle, and the orthographic size is half the view's
    // height. At 60 degrees and depth 10 the half height is 10 * tan(30) = 5.77 and the half width
    // 5.77 * 1080 / 1920 = 3.25. The orthographic case has 7 and 3.94 at whatever depth.
    const float halfHeight = GetParam().orthographic ? 7.0f : depth * std::tan(glm::radians(GetParam().fieldOfView) / 2);
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    const glm::vec3 centre = t.Position() + t.Forward() * depth;
    ExpectNear(camera->WorldToScreenPoint(centre + t.Up() * halfHeight + t.Right() * halfWidth), {1080, 1920, depth},
               1e-2f);
    ExpectNear(camera->WorldToScreenPoint(centre - t.Up() * halfHeight - t.Right() * halfWidth), {0, 0, depth}, 1e-2f);
}

TEST_P(CameraProjectionTest, ScreenAndWorldPointsRoundTrip) {
    // The last point, (-50, 2000), lies outside the screen: conversion must carry on past the
    // edges and not clamp to them.
    for (const glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(200, 1500, 12.5f), glm::vec3(1080, 1920, 300),
                                   glm::vec3(-50, 2000, 4)}) {
        const glm::vec3 point = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(point), screen, 2e-2f);
    }
    // Now the other way round, from world to screen and back. For the TurnedAndRolled pose this
    // point lies behind the camera, so the round trip must hold for a negative depth too.
    const glm::vec3 point(3.0f, -2.0f, 25.0f);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraProjectionTest,
    ::testing::Values(CameraCase{"AtOrigin", {0, 0, 0}, {0, 0, 0}, 60.0f, false},
                      CameraCase{"RaisedAndTilted", {2, 8, -12}, {25, 10, 0}, 45.0f, false},
                      CameraCase{"TurnedAndRolled", {-4, 1, 6}, {-10, 135, 20}, 75.0f, false},
                      CameraCase{"Orthographic", {1, 2, 3}, {30, -40, 0}, 60.0f, true}),
    [](const ::testing::TestParamInfo<CameraCase>& param) { return std::string(param.param.name); });

TEST(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    World world;
    Camera& camera = world.CreateGameObject("Camera").AddComponent<Camera>();
    // A new camera sits at the origin and looks along +z, so z = -5 is five units behind it.
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({0, 0, -5}).z, -5.0f);
    // This point lies in the camera's own plane, at depth zero, where a plain perspective divide
    // would divide by zero. Only finite coordinates are asked for, not particular ones.
    const glm::vec3 inPlane = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST(CameraTest, ATargetTextureSetsThePixelSizeInsteadOfTheScreen) {
    World world;
    world.GetInput().SetScreen(1080, 1920, 401.0f);
    Camera& camera = world.CreateGameObject("Camera").AddComponent<Camera>();
    // The texture's 200 by 100 must win over the screen set above: the aspect becomes 200 / 100 =
    // 2 and the centre moves to (100, 50).
    camera.SetTargetTexture(std::make_shared<RenderTexture>(200, 100));
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_EQ(camera.PixelHeight(), 100);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 5}), {100, 50, 5}, 1e-4f);
}

TEST(CameraTest, MainIsTheFirstTaggedEnabledCameraElseTheFirstEnabled) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = world.CreateGameObject("First").AddComponent<Camera>();
    Camera& second = world.CreateGameObject("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);

    GameObject& taggedObject = world.CreateGameObject("Tagged");
    // Tagged before its camera is added and created last of the three, so it is the tag and not
    // the order that puts it ahead of First.
    taggedObject.SetTag(Camera::kMainCameraTag);
    Camera& tagged = taggedObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &tagged);

    // A disabled camera loses its claim even with the tag, and the choice falls back to the first
    // enabled one. An inactive object drops out in the same way.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    Destroy(&second.GetGameObject());
    world.Step();
    // Tagged is still disabled and First's object still inactive, so with Second destroyed no
    // camera is left to choose.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, MainLooksOnlyAtTheCurrentWorld) {
    World outer;
    Camera& outerCamera = outer.CreateGameObject("Outer").AddComponent<Camera>();
    {
        // Creating a world makes it the current one, and the outer world is current again once
        // this one goes out of scope. The outer camera stays enabled throughout, yet it must not
        // be found from inside.
        World inner;
        EXPECT_EQ(Camera::Main(), nullptr);
    }
    EXPECT_EQ(Camera::Main(), &outerCamera);
}

}  // namespace
