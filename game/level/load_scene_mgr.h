#pragma once
// LoadSceneMgr: loads a scene behind the black overlay: fade in, load, fade out.

#include "engine/core/component.h"

#include <functional>
#include <string>

class LoadSceneMgr : public engine::Component {
public:
    void Load(const std::string& sceneName, std::function<void()> finishCb);
};
