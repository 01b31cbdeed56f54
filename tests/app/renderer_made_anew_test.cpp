// A renderer made anew mid-level, as when a browser gives a lost GL context back, draws the
// level as the one before it did: the pages whose pixels went once the driver had them are
// decoded again from their files.

#include "app/window_run.h"
#include "engine/render/image_file.h"
#include "engine/render/texture2d.h"
#include "tests/app/window_session_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kRenewedAt = 280;  // mid-level: door pairs with their cards, the chef's name tag
constexpr int kCompared = 290;   // the new renderer's first frame samples its pictures' largest level alone

class RendererMadeAnewTest : public WindowSessionFixture {
protected:
    // The frame kCompared of a seeded run, written to `folder`; the renderer made anew after
    // frame kRenewedAt when `renew`.
    std::shared_ptr<engine::Texture2D> FrameOfARun(const test_support::TempFolder& folder, bool renew) {
        StartSession(270, 480, {"--fixed-step", "--autoplay=perfect", "--seed", "3", "--capture-dir",
                                folder.Path().string(), "--capture-frames", std::to_string(kCompared)});
        if (HasFatalFailure()) return nullptr;
        auto run = std::make_unique<WindowRun>(*session, *window, *events, options);
        for (int frame = 1; frame <= kCompared; ++frame) {
            EXPECT_TRUE(run->Frame());
            if (renew && frame == kRenewedAt) {
                run->LoseRenderer();
                run->RestoreRenderer();
            }
        }
        run.reset();
        TearDown();
        std::string error;
        auto picture = engine::LoadImageFile(folder.Path() / ("frame-" + std::to_string(kCompared) + ".png"), error);
        EXPECT_TRUE(picture) << error;
        return picture;
    }
};

TEST_F(RendererMadeAnewTest, DrawsTheLevelAsTheRendererBeforeItDid) {
    const test_support::TempFolder kept("renderer-kept"), renewed("renderer-renewed");
    const auto before = FrameOfARun(kept, false);
    const auto after = FrameOfARun(renewed, true);
    ASSERT_TRUE(before && after);
    ASSERT_EQ(before->Pixels32().size(), after->Pixels32().size());
    int differing = 0;
    for (size_t i = 0; i < before->Pixels32().size(); ++i) {
        const engine::Color32 a = before->Pixels32()[i], b = after->Pixels32()[i];
        differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
