/*
 * Copies one property of a UI image to a mesh renderer's material, once on attaching and again
 * late in each frame, so code that changes the image need not know about the renderer.
 */
#include "game/fx/image_mirror.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

ImageMirror& ImageMirror::Attach(engine::GameObject& object, engine::Image& image, engine::MeshRenderer& renderer,
                                 Copies copies) {
    auto& mirror = object.AddComponent<ImageMirror>();
    mirror.m_image = &image;
    mirror.m_renderer = &renderer;
    mirror.m_copies = copies;
    // This runs after the three fields are set, because Sync does nothing without the image and
    // the renderer.
    mirror.Sync();
    return mirror;
}

void ImageMirror::Sync() {
    if (!m_image || !m_renderer) return;
    engine::Material& material = m_renderer->GetMaterial();
    if (m_copies == Copies::Colour) {
        material.baseColor = engine::DisplayColor(*m_image);
        return;
    }
    material.sprite = m_image->GetSprite();
    m_renderer->SetEnabled(material.sprite != nullptr);
}
