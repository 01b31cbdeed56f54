/*
 * Builds a figure from primitive meshes and supplies the clips that move it. BuildFigure hangs the
 * meshes on named parts placed at their joints, and the clip functions find those parts again by
 * the same names, so a renamed part must change in both places. All parts are direct children of
 * the root, so moving the body does not carry the head or limbs along. Each pose helper starts
 * from the part's rest placement, which makes a pose depend on the clip time alone and not on the
 * frame before. The figure faces +z.
 */
#include "game/scenes/character_models.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/scenes/mesh_builders.h"
#include "game/scenes/palette.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace {

using engine::AnimationClip;
using engine::AnimationPose;
using engine::PartTransform;
using engine::PrimitiveMesh;
using namespace mesh_builders;

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kTrayArmRaise = 150.0f;  // degrees out from hanging, about the forward axis

// A part's pivot: the joint its clips turn it about.
engine::GameObject& AddPart(engine::World& world, engine::GameObject& root, const char* name, glm::vec3 at) {
    engine::GameObject& part = world.CreateGameObject(name, &root.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    return part;
}

// An arm or a leg hanging from its joint, with a round end (hand or shoe).
void AddLimb(engine::World& world, engine::GameObject& root, const char* name, glm::vec3 joint, float length,
             float thickness, const glm::vec4& color, const glm::vec4& endColor) {
    // The part's origin is the joint and the meshes hang below it, the limb centred half a length
    // down and the end a full length down. Turning the part therefore swings the whole limb about
    // its top.
    engine::GameObject& limb = AddPart(world, root, name, joint);
    MeshPart(world, "Limb", limb, PrimitiveMesh::Capsule, {0.0f, -length / 2, 0.0f},
             {thickness, length / 2, thickness}, Lit(color));
    MeshPart(world, "End", limb, PrimitiveMesh::Sphere, {0.0f, -length, 0.0f}, glm::vec3(thickness * 1.15f),
             Lit(endColor));
}

// The part at rest, turned about the x axis (a swinging limb) by `degrees`.
void Swing(AnimationPose& pose, const char* part, float degrees) {
    PartTransform placement = pose.Rest(part);
    // Multiplied on the left, so the turn is about the root's x axis whatever the rest rotation.
    // Positive degrees swing a hanging limb back, negative ones forward.
    placement.rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)) * placement.rotation;
    pose.Set(part, placement);
}

void Lift(AnimationPose& pose, const char* part, float height) {
    PartTransform placement = pose.Rest(part);
    placement.position.y += height;
    pose.Set(part, placement);
}

void Turn(AnimationPose& pose, const char* part, float degrees) {
    PartTransform placement = pose.Rest(part);
    placement.rotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * placement.rotation;
    pose.Set(part, placement);
}

void BreatheAt(float t, AnimationPose& pose) {
    // One full sine cycle in the clip's 2 seconds, so the end meets the start without a jump.
    const float wave = std::sin(t / 2.0f * kTwoPi);
    // The head is not a child of the body and needs a lift of its own; its slightly larger one
    // makes the neck stretch a little with each breath.
    Lift(pose, "Body", 0.02f * wave);
    Lift(pose, "Head", 0.03f * wave);
}

std::shared_ptr<const AnimationClip> Breathe(const std::string& name) {
    return std::make_shared<AnimationClip>(name, 2.0f, true, BreatheAt);
}

// The right arm raised out to the side, its hand under the tray at kTrayHand.
void HoldTray(AnimationPose& pose) {
    PartTransform placement = pose.Rest("ArmR");
    // The arm is 0.46 long, so at 150 degrees the hand is 0.23 out and about 0.40 above the
    // shoulder at (0.4, 1.22), near (0.63, 1.62).
    placement.rotation = glm::angleAxis(glm::radians(kTrayArmRaise), glm::vec3(0, 0, 1)) * placement.rotation;
    pose.Set("ArmR", placement);
}

}  // namespace

void BuildFigure(engine::World& world, engine::GameObject& root, const FigureLook& look) {
    engine::GameObject& body = AddPart(world, root, "Body", {0.0f, 0.98f, 0.0f});
    MeshPart(world, "Torso", body, PrimitiveMesh::Capsule, {}, {0.62f, 0.4f, 0.48f}, Lit(look.clothes));
    // The colour is optional: without one no tie is built. With one, two flattened spheres side by
    // side form the bow.
    if (look.bowTie) {
        for (const float side : {-1.0f, 1.0f})
            MeshPart(world, "BowTie", body, PrimitiveMesh::Sphere, {side * 0.07f, 0.3f, 0.22f}, {0.13f, 0.09f, 0.07f},
                     Lit(*look.bowTie));
    }

    engine::GameObject& head = AddPart(world, root, "Head", {0.0f, 1.6f, 0.0f});
    MeshPart(world, "Face", head, PrimitiveMesh::Sphere, {}, glm::vec3(0.46f), Lit(palette::kSkin));
    for (const float side : {-1.0f, 1.0f})
        MeshPart(world, "Eye", head, PrimitiveMesh::Sphere, {side * 0.09f, 0.04f, 0.215f}, glm::vec3(0.07f),
                 Lit(palette::kInk));
    MeshPart(world, "HatBand", head, PrimitiveMesh::Cylinder, {0.0f, 0.29f, 0.0f}, {0.38f, 0.12f, 0.38f},
             Lit(look.hat));
    MeshPart(world, "HatPuff", head, PrimitiveMesh::Sphere, {0.0f, 0.5f, 0.0f}, {0.5f, 0.36f, 0.5f}, Lit(look.hat));

    AddLimb(world, root, "ArmL", {-0.4f, 1.22f, 0.0f}, 0.46f, 0.15f, look.clothes, palette::kSkin);
    AddLimb(world, root, "ArmR", {0.4f, 1.22f, 0.0f}, 0.46f, 0.15f, look.clothes, palette::kSkin);
    // The shoe's centre ends up at 0.62 - 0.52 = 0.10 above the root, so the root belongs at
    // ground level.
    AddLimb(world, root, "LegL", {-0.15f, 0.62f, 0.0f}, 0.52f, 0.2f, look.trousers, palette::kInk);
    AddLimb(world, root, "LegR", {0.15f, 0.62f, 0.0f}, 0.52f, 0.2f, look.trousers, palette::kInk);
    AddShadow(root, 0.5f);
}

// The runner holds the tray up on its right hand, standing and running.
void AddRunnerClips(engine::Animator& animator) {
    animator.AddClip(std::make_shared<AnimationClip>(kIdleClip, 2.0f, true, [](float t, AnimationPose& pose) {
        BreatheAt(t, pose);
        HoldTray(pose);
    }));
    animator.AddClip(std::make_shared<AnimationClip>(kRunClip, 0.6f, true, [](float t, AnimationPose& pose) {
        // At t = 0.15 the stride is 1: the left leg is 35 degrees back, the right leg 35 forward,
        // and the left arm goes against its own leg. The absolute value below lifts the body twice
        // per cycle, once for each step.
        const float stride = std::sin(t / 0.6f * kTwoPi);
        Swing(pose, "LegL", 35.0f * stride);
        Swing(pose, "LegR", -35.0f * stride);
        Swing(pose, "ArmL", -30.0f * stride);
        HoldTray(pose);
        Lift(pose, "Body", 0.05f * std::abs(stride));
    }));
}

void AddJudgeClips(engine::Animator& animator) {
    animator.AddClip(Breathe(kIdleClip));
    animator.AddClip(std::make_shared<AnimationClip>(kWinClip, 0.8f, true, [](float t, AnimationPose& pose) {
        // Half a sine cycle gives one hop per clip: 0 at t = 0 and 0.8, and 1 at t = 0.4, where
        // the body is 0.3 up.
        const float hop = std::abs(std::sin(t / 0.8f * kTwoPi * 0.5f));
        for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) Lift(pose, part, 0.3f * hop);
        // Far enough forward and up to bring the hands above the shoulders.
        Swing(pose, "ArmL", -150.0f);
        Swing(pose, "ArmR", -150.0f);
    }));
    animator.AddClip(std::make_shared<AnimationClip>(kLoseClip, 1.0f, true, [](float t, AnimationPose& pose) {
        // Two full head shakes in the 1 second clip, reaching 25 degrees first at t = 0.125 and
        // ending back at 0.
        Turn(pose, "Head", 25.0f * std::sin(t * kTwoPi * 2.0f));
        Swing(pose, "ArmL", 10.0f);
        Swing(pose, "ArmR", 10.0f);
        Lift(pose, "Body", -0.05f);
    }));
}
