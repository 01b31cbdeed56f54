#pragma once
// ScreenCapture: the picture of a finished frame as the player sees it, asked for during the
// frame (a screenshot). Headless, a frame is finished at its end and the picture is the screen
// the cameras fill on the CPU (Graphics::Screen). While a drawing backend shows the frames, a
// frame is finished once drawn: the backend hands over the pixels it read back from its
// viewport, and reads them only in frames where a picture is wanted.

#include "engine/render/texture2d.h"

#include <functional>
#include <vector>

namespace engine {

class ScreenCapture {
public:
    using Receiver = std::function<void(const Texture2D& picture)>;

    // The receiver gets the picture of the frame being made; asked between frames, of the next
    // one. A receiver that asks again gets a later frame.
    void Request(Receiver receiver);
    bool Wanted() const { return !m_receivers.empty(); }

    // A drawing backend begins (true) or stops (false) showing the frames.
    void SetDrawnByBackend(bool drawn) { m_drawnByBackend = drawn; }

    // The world's end of the frame: headless, the wanted pictures come from the screen.
    void EndOfFrame();
    // The backend's frame is drawn; `picture` is its viewport.
    void FrameDrawn(const Texture2D& picture);

private:
    void Answer(const Texture2D& picture);

    std::vector<Receiver> m_receivers;
    bool m_drawnByBackend = false;
};

}  // namespace engine
