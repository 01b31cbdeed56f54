/*
 * Queues receivers until a finished picture arrives, either copied from the screen by EndOfFrame
 * or handed to FrameDrawn, then calls each of them with it.
 */
#include "engine/render/screen_capture.h"

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace engine {

void ScreenCapture::Request(Receiver receiver) { m_receivers.push_back(std::move(receiver)); }

void ScreenCapture::EndOfFrame() {
    if (m_drawnByBackend || m_receivers.empty()) return;
    const RenderTexture& screen = Graphics::Screen();
    Texture2D picture(screen.Width(), screen.Height());
    picture.ReadPixels(screen, {0, 0, screen.Width(), screen.Height()}, 0, 0);
    Answer(picture);
}

void ScreenCapture::FrameDrawn(const Texture2D& picture) {
    if (!m_receivers.empty()) Answer(picture);
}

void ScreenCapture::Answer(const Texture2D& picture) {
    std::vector<Receiver> answering;
    // Emptying the list first lets a receiver call Request without changing the vector being
    // looped over.
    answering.swap(m_receivers);
    for (const Receiver& receiver : answering) receiver(picture);
}

}  // namespace engine
