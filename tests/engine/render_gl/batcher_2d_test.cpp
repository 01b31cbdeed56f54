#include "offscreen_fixture.h"

#include "engine/render/gl/batcher_2d.h"
#include "engine/render/gl/gl_read_pixels.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>

using namespace engine;

namespace {

// Draws lists straight into the offscreen window, pixels of the window as the target.
class Batcher2DTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // One unit is one window pixel with the origin at the bottom left, so quad corners and
        // sampled regions share the same numbers.
        list.viewProjection = glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f);
    }

    void AddQuad(glm::vec2 min, glm::vec2 max, Color32 color, DrawCommand command = {}) {
        AddQuadTo(list, min, max, color, command);
    }
    static void AddQuadTo(DrawList& target, glm::vec2 min, glm::vec2 max, Color32 color, DrawCommand command = {}) {
        const auto first = static_cast<uint32_t>(target.vertices.size());
        target.vertices.push_back({{min.x, min.y, 0}, {0, 0}, color});
        target.vertices.push_back({{max.x, min.y, 0}, {1, 0}, color});
        target.vertices.push_back({{max.x, max.y, 0}, {1, 1}, color});
        target.vertices.push_back({{min.x, max.y, 0}, {0, 1}, color});
        command.firstIndex = static_cast<uint32_t>(target.indices.size());
        command.indexCount = 6;
        target.indices.insert(target.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        target.commands.push_back(command);
    }

    // The list over a black frame.
    void Draw() {
        state.Reset();
        // Counts start at zero here, so Stats() covers just this list.
        state.ResetStats();
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        batcher.Draw(state, textures, list, {0, 0, kWidth, kHeight}, {kWidth, kHeight});
        // Has to come before Keep, which encodes the stored frame.
        frame.emplace(ReadFramebuffer({0, 0, kWidth, kHeight}));
        Keep();
    }

    // Declared before textures, which is constructed from it; members are built in this order.
    GlState state;
    GlTextureCache textures{state};
    Batcher2D batcher;
    DrawList list;
};

TEST_F(Batcher2DTest, AQuadWithAClipRectangleDrawsOnlyInsideIt) {
    DrawCommand clipped;
    // Covers x 40 to 100 and y 100 to 150. The samples keep off the border by up to two pixels.
    clipped.clip = RectInt{40, 100, 60, 50};
    AddQuad({20, 80}, {160, 240}, {255, 0, 0, 255}, clipped);
    Draw();
    EXPECT_TRUE(Near(Mean(42, 102, 56, 46), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(22, 82, 16, 150), {0, 0, 0}));    // left of the clip, inside the quad
    EXPECT_TRUE(Near(Mean(40, 152, 60, 80), {0, 0, 0}));    // above it
    EXPECT_TRUE(Near(Mean(102, 100, 50, 50), {0, 0, 0}));   // right of it
}

// A frame hands all its lists over in one upload and draws them in its own order; each draws
// its own quads. A list drawn without being handed over still draws itself, and so does a
// handed-over one after it.
TEST_F(Batcher2DTest, ListsUploadedTogetherEachDrawTheirOwnQuadsInAnyOrder) {
    DrawList lists[4];
    for (DrawList& each : lists) each.viewProjection = list.viewProjection;
    AddQuadTo(lists[0], {10, 10}, {50, 50}, {255, 0, 0, 255});
    AddQuadTo(lists[0], {10, 60}, {50, 100}, {255, 0, 0, 255});
    AddQuadTo(lists[1], {100, 10}, {140, 50}, {0, 255, 0, 255});
    AddQuadTo(lists[2], {10, 200}, {170, 240}, {0, 0, 255, 255});
    AddQuadTo(lists[3], {100, 120}, {140, 160}, {255, 255, 0, 255});
    state.Reset();
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const DrawList* together[] = {&lists[0], &lists[1], &lists[2]};
    batcher.Upload(together);
    for (const int which : {1, 0, 3, 2})
        batcher.Draw(state, textures, lists[which], {0, 0, kWidth, kHeight}, {kWidth, kHeight});
    frame.emplace(ReadFramebuffer({0, 0, kWidth, kHeight}));
    Keep();
    EXPECT_TRUE(Near(Mean(12, 12, 36, 36), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(12, 62, 36, 36), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(102, 12, 36, 36), {0, 1, 0}));
    EXPECT_TRUE(Near(Mean(12, 202, 156, 36), {0, 0, 1}));
    EXPECT_TRUE(Near(Mean(102, 122, 36, 36), {1, 1, 0}));
    EXPECT_TRUE(Near(Mean(60, 110, 30, 80), {0, 0, 0}));  // between them
}

TEST_F(Batcher2DTest, EachCommandDrawsInsideItsOwnClipRectangleOrUnclipped) {
    // Three quads over the whole frame, each cut to its own clip or none, drawn one after the
    // other: red left, green right, then blue unclipped under them at the top only.
    const struct {
        std::optional<RectInt> clip;
        glm::vec2 min, max;
        Color32 color;
    } quads[] = {
        {RectInt{10, 10, 60, 100}, {0, 0}, {180, 240}, {255, 0, 0, 255}},
        {RectInt{100, 10, 60, 100}, {0, 0}, {180, 240}, {0, 255, 0, 255}},
        {std::nullopt, {0, 250}, {180, 320}, {0, 0, 255, 255}},
        {RectInt{10, 130, 160, 40}, {0, 0}, {180, 240}, {255, 0, 0, 255}},
    };
    for (const auto& quad : quads) {
        DrawCommand command;
        command.clip = quad.clip;
        AddQuad(quad.min, quad.max, quad.color, command);
    }
    Draw();
    EXPECT_TRUE(Near(Mean(12, 12, 56, 96), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(102, 12, 56, 96), {0, 1, 0}));
    EXPECT_TRUE(Near(Mean(72, 12, 26, 96), {0, 0, 0}));  // between the two clips
    EXPECT_TRUE(Near(Mean(0, 252, kWidth, 66), {0, 0, 1}));
    EXPECT_TRUE(Near(Mean(12, 132, 156, 36), {1, 0, 0}));  // a clip again after none
    EXPECT_TRUE(Near(Mean(0, 180, kWidth, 60), {0, 0, 0}));
}

TEST_F(Batcher2DTest, APictureMadeWhereAFreedOneWasShowsItselfNotTheOldCopy) {
    // Both pictures live in the same bytes, so the second one has the first one's address.
    alignas(Texture2D) static std::byte storage[sizeof(Texture2D)];
    const auto plain = [](Color32 color) {
        std::shared_ptr<Texture2D> picture(new (storage) Texture2D(4, 4), [](Texture2D* gone) { gone->~Texture2D(); });
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, ToColor(color));
        return picture;
    };
    DrawCommand command;
    command.texture = plain({255, 0, 0, 255});
    const Texture2D* first = command.texture.get();
    AddQuad({0, 0}, {kWidth, kHeight}, {255, 255, 255, 255}, command);
    Draw();
    EXPECT_TRUE(Near(Mean(0, 0, kWidth, kHeight), {1, 0, 0}));

    list.commands.back().texture.reset();
    command.texture.reset();
    list.commands.back().texture = plain({0, 255, 0, 255});
    ASSERT_EQ(list.commands.back().texture.get(), first);
    Draw();
    EXPECT_TRUE(Near(Mean(0, 0, kWidth, kHeight), {0, 1, 0}));
}

TEST_F(Batcher2DTest, AFinePictureDrawnSmallAveragesItsTexelsWithoutShimmer) {
    // Black and white texels in a checkerboard, drawn 6.4 times smaller: every pixel shows the
    // board's mean grey, not whichever texel it happens to hit.
    auto board = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) board->SetPixel(x, y, (x + y) % 2 ? glm::vec4(1) : glm::vec4(0, 0, 0, 1));
    DrawCommand command;
    command.texture = board;
    AddQuad({20, 20}, {30, 30}, {255, 255, 255, 255}, command);
    Draw();
    float darkest = 1.0f;
    float brightest = 0.0f;
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x) {
            darkest = std::min(darkest, Pixel(x, y).x);
            brightest = std::max(brightest, Pixel(x, y).x);
        }
    EXPECT_GT(darkest, 0.4f);
    EXPECT_LT(brightest, 0.6f);
}

TEST_F(Batcher2DTest, APictureUploadedWithItsSmallerLevelsLaterSamplesItsLargestAloneUntilTheyCome) {
    // One white column in four, drawn four times smaller: the largest level alone puts each pixel
    // between two black columns, the level a quarter the size is the columns' mean.
    auto stripes = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) stripes->SetPixel(x, y, x % 4 == 0 ? glm::vec4(1) : glm::vec4(0, 0, 0, 1));
    // Another picture drawn once and let go before its levels came.
    auto gone = std::make_shared<Texture2D>(32, 32);
    DrawCommand command;
    command.texture = stripes;
    AddQuad({20, 20}, {36, 36}, {255, 255, 255, 255}, command);
    command.texture = gone;
    AddQuad({60, 20}, {70, 30}, {255, 255, 255, 255}, command);
    textures.SetRestLater(true);
    Draw();
    textures.SetRestLater(false);
    EXPECT_TRUE(Near(Mean(20, 20, 16, 16), {0, 0, 0})) << "the frame waits for no smaller level";

    list.commands.back().texture.reset();
    gone.reset();
    textures.FillLevels();
    Draw();
    EXPECT_TRUE(Near(Mean(20, 20, 16, 16), {0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Batcher2DTest, AFirstFrameUploadsThePartsItsDrawsSampleAndTheRestComesBeforeTheNextFrame) {
    // Four quadrants of their own colours, and a distance field filled in its top half only.
    auto quadrants = std::make_shared<Texture2D>(64, 64);
    auto field = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            quadrants->SetPixel(x, y, y < 32 ? (x < 32 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1))
                                             : (x < 32 ? glm::vec4(0, 0, 1, 1) : glm::vec4(1, 1, 1, 1)));
            field->SetPixel(x, y, {1, 1, 1, y < 32 ? 0.0f : 1.0f});
        }
    // The quad's corners sample only [from, to] of its picture.
    const auto samples = [this](size_t quad, glm::vec2 from, glm::vec2 to) {
        DrawVertex* corners = &list.vertices[quad * 4];
        corners[0].uv = from;
        corners[1].uv = {to.x, from.y};
        corners[2].uv = to;
        corners[3].uv = {from.x, to.y};
        const DrawList* changed = &list;
        batcher.Upload(std::span(&changed, 1));
    };
    DrawCommand picture;
    picture.texture = quadrants;
    DrawCommand text;
    text.texture = field;
    text.shader = DrawShader::Distance;
    // Drawn a pixel a texel, so that the largest level is what shows.
    AddQuad({10, 10}, {74, 74}, {255, 255, 255, 255}, picture);
    AddQuad({100, 10}, {164, 74}, {255, 255, 255, 255}, text);
    samples(0, {0.1f, 0.1f}, {0.4f, 0.4f});  // red
    samples(1, {0.2f, 0.6f}, {0.8f, 0.9f});  // inside the field
    textures.SetRestLater(true);
    Draw();
    EXPECT_TRUE(Near(Mean(10, 10, 64, 64), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(100, 10, 64, 64), {1, 1, 1}));
    // Another part of the same picture later in the first frame.
    samples(0, {0.6f, 0.6f}, {0.9f, 0.9f});  // white
    Draw();
    textures.SetRestLater(false);
    EXPECT_TRUE(Near(Mean(10, 10, 64, 64), {1, 1, 1}));

    // The next frame samples them whole.
    textures.FillLevels();
    samples(0, {0, 0}, {1, 1});
    samples(1, {0, 0}, {1, 1});
    Draw();
    EXPECT_TRUE(Near(Mean(12, 12, 28, 28), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(44, 12, 28, 28), {0, 1, 0}));
    EXPECT_TRUE(Near(Mean(12, 44, 28, 28), {0, 0, 1}));
    EXPECT_TRUE(Near(Mean(44, 44, 28, 28), {1, 1, 1}));
    EXPECT_TRUE(Near(Mean(102, 12, 60, 28), {0, 0, 0})) << "the field's empty half";
    EXPECT_TRUE(Near(Mean(102, 44, 60, 28), {1, 1, 1}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Batcher2DTest, CommandsOfEqualStateMergeIntoOneDrawAndAChangeOfStateStartsAnother) {
    AddQuad({0, 0}, {40, 40}, {255, 0, 0, 255});
    AddQuad({50, 0}, {90, 40}, {0, 255, 0, 255});
    DrawCommand gray;
    gray.grayscale = true;
    AddQuad({100, 0}, {140, 40}, {255, 0, 0, 255}, gray);
    Draw();
    // Three quads are six triangles: the first two share a draw, the gray one needs its own. Gray
    // turns pure red into its luminance weight, 0.299.
    EXPECT_EQ(state.Stats().drawCalls, 2);
    EXPECT_EQ(state.Stats().triangles, 6);
    EXPECT_TRUE(Near(Mean(10, 10, 20, 20), {1, 0, 0}));
    EXPECT_TRUE(Near(Mean(60, 10, 20, 20), {0, 1, 0}));
    EXPECT_TRUE(Near(Mean(110, 10, 20, 20), {0.299f, 0.299f, 0.299f}));
}

TEST_F(Batcher2DTest, ADistanceFieldDrawsASharpShapeInsideItsOutlineInColourOrGrayscale) {
    // A disc of radius 16 texels in a 64 x 64 field.
    auto field = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distance to the rim in texels, measured from the texel's centre: positive inside,
            // negative outside. The next line maps the rim to 0.5 and clamps at one spread to
            // either side.
            const float inside = 16.0f - glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(32.0f));
            const float value = glm::clamp(0.5f + inside / (2.0f * Batcher2D::kDistanceSpread), 0.0f, 1.0f);
            field->SetPixel(x, y, {1, 1, 1, value});
        }
    DrawCommand text;
    text.texture = field;
    text.shader = DrawShader::Distance;
    text.outlineColor = {0, 0, 255, 255};
    text.outlineWidth = 4.0f;
    // The disc's centre lands on (90, 160) with its rim 32 pixels away. The samples start 2 pixels
    // past the rim, in the outline, and 16 past it, where black must show.
    AddQuad({26, 96}, {154, 224}, {255, 255, 255, 255}, text);  // two pixels a texel
    text.grayscale = true;
    AddQuad({26, 0}, {154, 128}, {255, 255, 255, 255}, text);  // below it
    Draw();
    EXPECT_TRUE(Near(Mean(86, 156, 8, 8), {1, 1, 1}));                  // the middle
    EXPECT_TRUE(Near(Mean(90 - 2, 160 + 32 + 2, 4, 2), {0, 0, 1}, 0.1f));  // 1 to 3 texels outside the edge
    EXPECT_TRUE(Near(Mean(90 - 2, 160 + 48, 4, 4), {0, 0, 0}));         // beyond the outline
    EXPECT_TRUE(Near(Mean(86, 60, 8, 8), {1, 1, 1}));
    // Sampled under the lower disc, because the two quads overlap between y 96 and 128.
    EXPECT_TRUE(Near(Mean(90 - 2, 64 - 32 - 4, 4, 2), {0.114f, 0.114f, 0.114f}, 0.05f));  // the outline, in gray
}

}  // namespace
