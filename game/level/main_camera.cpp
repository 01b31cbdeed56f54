/*
 * Wraps the scene's camera objects in calls that accept unset references: a missing camera yields
 * the zero point, and a missing noise or final camera turns the call into nothing. Shake drives
 * Noise through a routine.
 */
#include "game/level/main_camera.h"

#include "engine/core/routines.h"
#include "engine/render/camera.h"
#include "engine/render/camera_noise.h"
#include "engine/render/virtual_camera.h"
#include "game/core/scene_instance.h"

MainCamera* MainCamera::Instance() { return Kavo::SceneInstance<MainCamera>::Get(); }

glm::vec3 MainCamera::GetScreenPos(const glm::vec3& worldPos) const {
    return m_camera ? m_camera->WorldToScreenPoint(worldPos) : glm::vec3(0.0f);
}

void MainCamera::Noise(float amplitudeGain, float frequencyGain) {
    if (!noise) return;
    noise->SetAmplitudeGain(amplitudeGain);
    noise->SetFrequencyGain(frequencyGain);
}

void MainCamera::Shake() {
    engine::StartRoutine(*this, ShakeRoutine());
}

engine::Routine MainCamera::ShakeRoutine() {
    Noise(2.0f, 1.0f);
    co_await engine::WaitForSeconds(0.3f);
    // Ending at zero clears whatever gains were set before the shake as well.
    Noise(0.0f, 0.0f);
}

void MainCamera::TransferFinalCam() {
    if (m_finalCam) m_finalCam->SetEnabled(true);
}
