#pragma once
// MainCamera: the game scene's camera rig. One place to reach the rendering camera, the switch
// to the final view at the end of the run, and the shake through the noise channel.

#include "engine/core/component.h"
#include "engine/core/routines.h"
#include "engine/render/camera.h"
#include "engine/render/camera_noise.h"
#include "engine/render/virtual_camera.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

class MainCamera : public engine::Component {
public:
    static MainCamera* Instance();

    // Set by the scene builder.
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::VirtualCamera> m_finalCam;
    engine::Ref<engine::CameraNoise> noise;

    engine::Camera* Camera() const { return m_camera.Get(); }
    glm::vec3 GetScreenPos(const glm::vec3& worldPos) const;
    void Shake();
    void Noise(float amplitudeGain, float frequencyGain);
    void TransferFinalCam();

private:
    engine::Routine ShakeRoutine();
};
