#pragma once
// ScreenShotTest: a development helper that, when the space key goes down, renders one camera
// into an off-screen target and saves it as "<data path>TestScreenShot.png" (the data folder's
// path and the name joined as they stand). With m_removeBackground, pixels of the key colour,
// magenta with zero alpha, become fully transparent.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

#include <string>

class ScreenShotTest : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "TestScreenShot";

    engine::Ref<engine::Camera> m_mainCamera;
    bool m_removeBackground = true;

    void Update() override;

private:
    // The camera's own target and the active target are as before afterwards.
    void TakeScreenshot(const std::string& fileName);
};
