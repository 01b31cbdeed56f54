#pragma once
// ImageMirror: shows what the game sets on a UI image on a mesh renderer in the world, so a
// pickup's card, a carried item and the served dish look the way their images say. Picture
// copies the image's sprite (the renderer draws only while there is one); Colour copies the
// colour the image is drawn in.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class MeshRenderer;
}  // namespace engine

class ImageMirror : public engine::Component {
public:
    enum class Copies { Picture, Colour };

    // A mirror on `object` that already shows what the image holds.
    static ImageMirror& Attach(engine::GameObject& object, engine::Image& image, engine::MeshRenderer& renderer,
                               Copies copies);

    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::MeshRenderer> m_renderer;
    Copies m_copies = Copies::Picture;

    void LateUpdate() override { Sync(); }

private:
    void Sync();
};
