#pragma once
// UIImageAnimation: flip-book animation of a UI image from numbered atlas sprites
// "<m_imgName><n>", n = 0 .. m_totalCount - 1, each shown for m_animTime. The first frame
// appears after m_animTime; time left over at a frame change is dropped.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"

#include <string>

class UIImageAnimation : public engine::Component {
public:
    // Set by the scene or template.
    engine::Ref<engine::Image> m_img;
    engine::SpriteAtlas m_atlas;
    std::string m_imgName;
    int m_totalCount = 1;
    float m_animTime = 0.1f;

    void Update() override;

private:
    float m_currentAnimTime = 0.0f;
    int m_currentIdx = 0;
};
