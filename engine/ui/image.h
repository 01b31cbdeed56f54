#pragma once
// Image: draws a sprite over its rectangle, tinted by its colour. A filled image draws only
// the part given by its fill amount (0 to 1), growing from the left or from the bottom. An
// image without a sprite is a panel of its colour, with rounded corners when it has a corner
// radius.

#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

namespace engine {

struct Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }

    Type ImageType() const { return m_type; }
    void SetImageType(Type type) { m_type = type; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);

    // Keeps the sprite's width to height ratio inside the rectangle when drawn.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }

    // In canvas units, at most half the drawn area's shorter side; 0: square corners. Only a
    // panel without a sprite rounds its corners.
    float CornerRadius() const { return m_cornerRadius; }
    // Negative or not a number counts as 0.
    void SetCornerRadius(float radius);

    // Sizes the rectangle to the sprite's own size in pixels (the anchors close on the lower
    // anchor corner); without a sprite nothing changes.
    void SetNativeSize();

    // The part of the rectangle that is drawn, in the rectangle's own space: lower-left corner
    // and size. Without a sprite the whole rectangle is drawn in the image's colour.
    struct Area {
        glm::vec2 min;
        glm::vec2 size;
    };
    Area DrawnArea() const;

private:
    const Sprite* m_sprite = nullptr;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    float m_cornerRadius = 0.0f;
};

}  // namespace engine
