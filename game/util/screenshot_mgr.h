#pragma once
// ScreenShotMgr: a development helper that saves the finished frame as a numbered PNG file
// each time the space key goes down: "<special folder><PathName>/ScreenShotImage<n>.png", n
// from 1 per component, replacing files of the same name. The frame is the one the player
// sees: the drawn window's picture, or headless the screen the cameras fill. ScrenShotMgr is
// the same helper under its second name.

#include "engine/core/component.h"
#include "game/util/screenshot_folder.h"

#include <string>

namespace engine {
class Texture2D;
}

class ScreenShotMgr : public engine::Component {
public:
    static constexpr const char* FILE_PATH = "{0}/ScreenShotImage{1}.png";

    SpecialFolder SpecialFolderPath = SpecialFolder::Desktop;
    // Appended to the special folder's path as it stands, with no separator added.
    std::string PathName;

    void Update() override;

private:
    // Asks for this frame's picture; each press writes its own number.
    void ScreenShot();
    // A file that cannot be written keeps its number for the next capture.
    void Save(const engine::Texture2D& picture);

    int m_imgIdx = 1;
};

class ScrenShotMgr final : public ScreenShotMgr {};
