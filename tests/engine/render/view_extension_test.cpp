#include "engine/render/view_extension.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::RectInt;

// Where a world point lands in framebuffer pixels, drawn with the projection into the viewport.
glm::vec2 PixelOf(const glm::mat4& viewProjection, const RectInt& viewport, glm::vec3 point) {
    const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {viewport.x + (ndc.x + 1.0f) * 0.5f * viewport.width, viewport.y + (ndc.y + 1.0f) * 0.5f * viewport.height};
}

TEST(ViewExtensionTest, TheScreenKeepsItsPixelsAndTheSceneAroundItShowsMoreOfTheWorld) {
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 4, -6), glm::vec3(0, 0, 8), glm::vec3(0, 1, 0));
    const struct {
        const char* name;
        glm::mat4 projection;
    } projections[] = {
        {"perspective", glm::perspective(glm::radians(60.0f), 1080.0f / 1920.0f, 0.3f, 200.0f)},
        {"orthographic", glm::ortho(-5.0f, 5.0f, -9.0f, 9.0f, 0.1f, 100.0f)},
    };
    // A 9:16 screen in a taller phone's scene, and a scene that equals the screen.
    const RectInt screen{0, 219, 1080, 1920};
    const RectInt scenes[] = {{0, 0, 1080, 2338}, screen, {0, 100, 1080, 2100}};
    const glm::vec3 points[] = {{0, 0, 8}, {1.5f, 0, 3}, {-2, 1, 20}, {0.3f, 2, 0}};
    for (const auto& p : projections)
        for (const RectInt& scene : scenes) {
            const glm::mat4 extended = engine::ExtendProjection(p.projection, screen, scene);
            for (const glm::vec3& point : points) {
                const glm::vec2 before = PixelOf(p.projection * view, screen, point);
                const glm::vec2 after = PixelOf(extended * view, scene, point);
                EXPECT_NEAR(after.x, before.x, 1e-2f) << p.name << " scene height " << scene.height;
                EXPECT_NEAR(after.y, before.y, 1e-2f) << p.name << " scene height " << scene.height;
            }
        }
    // A point just above the screen's top edge is outside the screen's view and inside the scene's.
    const glm::mat4 perspective = projections[0].projection;
    const RectInt tall = scenes[0];
    const glm::vec3 aboveTop = glm::vec3(glm::inverse(perspective * view) * glm::vec4(0.0f, 1.1f, 0.9f, 1.0f) /
                                         (glm::inverse(perspective * view) * glm::vec4(0.0f, 1.1f, 0.9f, 1.0f)).w);
    const glm::vec4 clip = engine::ExtendProjection(perspective, screen, tall) * view * glm::vec4(aboveTop, 1.0f);
    EXPECT_LT(clip.y / clip.w, 1.0f);
    EXPECT_GT(PixelOf(perspective * view, screen, aboveTop).y, screen.y + screen.height);
}

}  // namespace
