#pragma once
// Headless drawing: a camera's draw fills its target with its background colour. The screen is
// a target of the screen's size that every camera without a target texture draws into.

namespace engine {

class Camera;
class RenderTexture;

class Graphics {
public:
    // Draws the camera once into its target texture; without one it redraws the screen.
    static void Render(Camera& camera);
    // The screen as it looks now: cleared to opaque black, then every enabled camera of the
    // current world without a target texture drawn in ascending depth.
    static RenderTexture& Screen();

private:
    static void Draw(const Camera& camera, RenderTexture& target);
};

}  // namespace engine
