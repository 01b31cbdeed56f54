#include "game/scenes/character_models.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>

namespace {

using engine::AnimationClip;
using engine::AnimationPose;
using engine::PartTransform;

constexpr float kTwoPi = glm::two_pi<float>();

void AddPart(engine::World& world, engine::GameObject& root, const char* name, glm::vec3 at, glm::vec3 size) {
    engine::GameObject& part = world.CreateGameObject(name, &root.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalScale(size);
}

// The part at rest, turned about the x axis (a swinging limb) by `degrees`.
void Swing(AnimationPose& pose, const char* part, float degrees) {
    PartTransform placement = pose.Rest(part);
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

std::shared_ptr<const AnimationClip> Breathe(const std::string& name) {
    return std::make_shared<AnimationClip>(name, 2.0f, true, [](float t, AnimationPose& pose) {
        const float wave = std::sin(t / 2.0f * kTwoPi);
        Lift(pose, "Body", 0.02f * wave);
        Lift(pose, "Head", 0.03f * wave);
    });
}

}  // namespace

void BuildFigure(engine::World& world, engine::GameObject& root) {
    AddPart(world, root, "Body", {0.0f, 1.05f, 0.0f}, {0.6f, 0.7f, 0.35f});
    AddPart(world, root, "Head", {0.0f, 1.6f, 0.0f}, {0.4f, 0.4f, 0.4f});
    AddPart(world, root, "ArmL", {-0.4f, 1.15f, 0.0f}, {0.15f, 0.6f, 0.15f});
    AddPart(world, root, "ArmR", {0.4f, 1.15f, 0.0f}, {0.15f, 0.6f, 0.15f});
    AddPart(world, root, "LegL", {-0.15f, 0.4f, 0.0f}, {0.2f, 0.7f, 0.2f});
    AddPart(world, root, "LegR", {0.15f, 0.4f, 0.0f}, {0.2f, 0.7f, 0.2f});
}

void AddRunnerClips(engine::Animator& animator) {
    animator.AddClip(Breathe(kIdleClip));
    animator.AddClip(std::make_shared<AnimationClip>(kRunClip, 0.6f, true, [](float t, AnimationPose& pose) {
        const float stride = std::sin(t / 0.6f * kTwoPi);
        Swing(pose, "LegL", 35.0f * stride);
        Swing(pose, "LegR", -35.0f * stride);
        Swing(pose, "ArmL", -30.0f * stride);
        Swing(pose, "ArmR", 30.0f * stride);
        Lift(pose, "Body", 0.05f * std::abs(stride));
    }));
}

void AddJudgeClips(engine::Animator& animator) {
    animator.AddClip(Breathe(kIdleClip));
    animator.AddClip(std::make_shared<AnimationClip>(kWinClip, 0.8f, true, [](float t, AnimationPose& pose) {
        const float hop = std::abs(std::sin(t / 0.8f * kTwoPi * 0.5f));
        for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) Lift(pose, part, 0.3f * hop);
        Swing(pose, "ArmL", -150.0f);
        Swing(pose, "ArmR", -150.0f);
    }));
    animator.AddClip(std::make_shared<AnimationClip>(kLoseClip, 1.0f, true, [](float t, AnimationPose& pose) {
        Turn(pose, "Head", 25.0f * std::sin(t * kTwoPi * 2.0f));
        Swing(pose, "ArmL", 10.0f);
        Swing(pose, "ArmR", 10.0f);
        Lift(pose, "Body", -0.05f);
    }));
}
