// A button's face stands on its darker edge and sinks onto it while pressed, darkening.

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "game/ui/consts.h"
#include "game/ui/finish_ui.h"
#include "tests/game/ui/ui_test_world.h"

namespace {

// Weighs green most and blue least, as the eye does, and ignores alpha.
float Luminance(const glm::vec4& colour) { return 0.299f * colour.x + 0.587f * colour.y + 0.114f * colour.z; }

class ButtonLookTest : public ui_test::UIWorldTest {};

TEST_F(ButtonLookTest, AButtonsFaceSinksOntoItsEdgeAndDarkensWhileHeldDownAndRisesWhenTheFingerLeavesIt) {
    FinishUI* finish = ui->ShowUI<FinishUI>(Consts::UI::FinishUI);
    ASSERT_NE(finish, nullptr);
    engine::GameObject& button = finish->m_clickContinue->GetGameObject();
    button.SetActive(true);
    const auto& face = static_cast<const engine::RectTransform&>(*button.GetTransform().Find("Face"));
    Step();
    // The edge's height is read from the face at rest, so the test follows the button's design and
    // fixes no number.
    const float edge = face.OffsetMin().y;
    EXPECT_GT(edge, 0.0f);
    EXPECT_EQ(face.OffsetMax().y, 0.0f);
    const engine::Image& faceImage = *face.GetGameObject().GetComponent<engine::Image>();
    // Copied by value, since the image's colour changes once the button is pressed.
    const glm::vec4 rest = faceImage.Color();

    const auto centre = engine::ScreenCenterOf(static_cast<const engine::RectTransform&>(button.GetTransform()));
    ASSERT_TRUE(centre.has_value());
    world.GetInput().PressAt(*centre);
    Step();
    EXPECT_EQ(face.OffsetMin().y, 0.0f);
    // Top and bottom move down by the same amount, so the face shifts without changing its height.
    EXPECT_EQ(face.OffsetMax().y, -edge);
    // The margin demands a visible darkening, not a rounding difference.
    EXPECT_LT(Luminance(faceImage.Color()), Luminance(rest) - 0.05f);

    // Slid off the button the finger no longer holds it.
    world.GetInput().MoveTo(*centre + glm::vec2(0.0f, 400.0f));
    // The press has not been released; moving away alone must raise the face.
    Step();
    EXPECT_EQ(face.OffsetMin().y, edge);
    EXPECT_EQ(face.OffsetMax().y, 0.0f);
    EXPECT_EQ(faceImage.Color(), rest);
}

}  // namespace
