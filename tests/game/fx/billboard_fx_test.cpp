/*
 * Checks that an object carrying BillboardFx takes on the main camera's rotation when the world
 * steps, and keeps its own position. The fixture builds the label with no camera in the world, so
 * a test that needs one calls AddRig, steps the world and then compares axes.
 */
#include "game/fx/billboard_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/level/main_camera.h"
#include "tests/game/fx/expect_near.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BillboardFxTest : public ::testing::Test {
protected:
    BillboardFxTest() {
        label = &world.CreateGameObject("RivalName");
        label->GetTransform().SetPosition({3, 1, 8});
        label->AddComponent<BillboardFx>();
    }
    Transform& AddRig(const glm::vec3& cameraEuler) {
        // The scope spans the whole build, so m_camera is already set when it closes.
        World::BuildScope build(world);
        GameObject& rig = world.CreateGameObject("CameraRig");
        GameObject& cameraObject = world.CreateGameObject("Main Camera", &rig.GetTransform());
        cameraObject.GetTransform().SetLocalEulerAngles(cameraEuler);
        rig.AddComponent<MainCamera>().m_camera = &cameraObject.AddComponent<Camera>();
        return cameraObject.GetTransform();
    }

    World world;
    GameObject* label = nullptr;
};

TEST_F(BillboardFxTest, WithoutAMainCameraTheObjectKeepsItsRotation) {
    // A turn other than zero, so that a reset to no rotation would show.
    label->GetTransform().SetLocalEulerAngles({0, 45, 0});
    world.StepFrames(3);
    ExpectNear(label->GetTransform().EulerAngles(), {0, 45, 0});
}

TEST_F(BillboardFxTest, TheObjectLooksTheWayTheCameraLooksWithTheCamerasUp) {
    // Pitched, turned and rolled, so that forward and up are both tested.
    Transform& camera = AddRig({30, -60, 20});
    world.Step();
    ExpectNear(label->GetTransform().Forward(), camera.Forward());
    ExpectNear(label->GetTransform().Up(), camera.Up());

    // The second pose shows that the label follows a camera that moves later, instead of copying
    // it once.
    camera.SetLocalEulerAngles({-10, 150, 0});
    world.Step();
    ExpectNear(label->GetTransform().Forward(), camera.Forward());
    ExpectNear(label->GetTransform().Up(), camera.Up());
    ExpectNear(label->GetTransform().Position(), {3, 1, 8});
}

}  // namespace
