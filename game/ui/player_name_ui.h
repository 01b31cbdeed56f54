#pragma once
// PlayerNameUI: a name tag with a country flag. It takes the main camera's orientation
// every frame, so it is always seen face-on.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

class PlayerNameUI : public engine::Component {
public:
    // Shows the name and a random flag.
    void Init(const std::string& nameTxt);
    // Shows the name and the flag of the country code.
    void Init(const std::string& nameTxt, const std::string& flagCode);
    // Faces the main camera's way; nothing happens without a main camera.
    void Update() override;

    // Set by the template.
    engine::Ref<engine::Image> m_flag;
    engine::Ref<engine::Text> m_nameTxt;
};
