#pragma once
// PlatformEvents: a windowed run's system events turned into the engine's Input and the
// application's lifecycle: the desktop window's (SdlEvents) or a page's (WebEvents).

namespace engine {

class Input;
class Letterbox;

class PlatformEvents {
public:
    virtual ~PlatformEvents() = default;

    // Hands every waiting event to `input`, positions in the letterbox's logical pixels.
    virtual void Pump(Input& input, const Letterbox& letterbox) = 0;
    // Blocks until an event waits or the time has passed.
    virtual void WaitForEvent(int timeoutMilliseconds) = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool ApplicationPaused() const = 0;
};

}  // namespace engine
