// The pickups' names read on a phone: by the time the runner is half way from one door pair to
// the next, the next pair's names stand at least 12 CSS pixels tall on a common phone page (390
// CSS pixels wide: 1080 / 390 pixels of the screen to a CSS pixel), and every ingredient's name
// fits the room under its card's icon, on the card.

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fonts.h"
#include "game/data/database_manager.h"
#include "game/data/ingredient_database.h"
#include "game/level/binary_door.h"
#include "game/level/ingredient_item.h"
#include "game/level/level_tuning.h"
#include "tests/game/level/level_test_world.h"

#include <algorithm>
#include <vector>

using namespace level_test;

namespace {

constexpr float kScreenPixelsPerCssPixel = 1080.0f / 390.0f;
constexpr float kReadableCssPixels = 12.0f;
// The white rim around a card's face, in the card's units.
constexpr float kCardRim = 7.0f;

class CardNamesTest : public LevelWorldTest {
protected:
    CardNamesTest() {
        LoadLevel();
        Step();
        world->GetInput().SetScreen(1080, 1920, 480.0f);
    }

    std::vector<const BinaryDoor*> DoorsInOrder() {
        std::vector<const BinaryDoor*> doors;
        for (const BinaryDoor* door : world->FindObjectsOfType<BinaryDoor>()) doors.push_back(door);
        std::sort(doors.begin(), doors.end(), [](const BinaryDoor* a, const BinaryDoor* b) {
            return a->GetTransform().Position().z < b->GetTransform().Position().z;
        });
        return doors;
    }

    // The height of the label's em on the screen, in CSS pixels.
    static float EmCssPixels(const engine::Text& label) {
        const engine::Transform& at = label.GetTransform();
        const glm::vec3 halfEm = at.Up() * (static_cast<float>(label.FontSize()) * at.LossyScale().y * 0.5f);
        const engine::Camera& camera = *engine::Camera::Main();
        const glm::vec3 top = camera.WorldToScreenPoint(at.Position() + halfEm);
        const glm::vec3 bottom = camera.WorldToScreenPoint(at.Position() - halfEm);
        return std::abs(top.y - bottom.y) / kScreenPixelsPerCssPixel;
    }
};

TEST_F(CardNamesTest, TheNextPairsNamesReadAtTwelveCssPixelsOnAPhoneHalfWayToIt) {
    TapStart();
    const std::vector<const BinaryDoor*> doors = DoorsInOrder();
    ASSERT_GE(doors.size(), 3u);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    for (size_t next = 1; next < 3; ++next) {
        SCOPED_TRACE(next);
        const float nextZ = doors[next]->GetTransform().Position().z;
        ASSERT_NEAR(nextZ - doors[next - 1]->GetTransform().Position().z, kDefaultLevelTuning.doorPairSpacing, 1e-3f);
        const float halfWay = nextZ - kDefaultLevelTuning.doorPairSpacing / 2;
        while (Player().GetTransform().Position().z < halfWay) Step();
        for (const IngredientItem* item : {doors[next]->m_leftItem.Get(), doors[next]->m_rightItem.Get()}) {
            SCOPED_TRACE(item->IngredientID);
            EXPECT_GE(EmCssPixels(*item->m_ingredientName), kReadableCssPixels);
        }
    }
}

TEST_F(CardNamesTest, EveryIngredientsNameFitsItsBoxOnItsCard) {
    const IngredientItem* item = world->FindObjectOfType<IngredientItem>();
    ASSERT_NE(item, nullptr);
    const engine::Text& label = *item->m_ingredientName;
    const auto& rect = static_cast<const engine::RectTransform&>(label.GetTransform());
    engine::UiFonts fonts;
    fonts.UseBakedRoot(COOKING_TEST_BAKED);
    const auto tables =
        Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().GetDatabase<Kavo::Database::IngredientDatabase>();
    ASSERT_NE(tables, nullptr);
    ASSERT_GT(tables->GetAllData().size(), 10u);
    engine::TextLayout layout;
    std::vector<engine::LaidGlyph> glyphs;
    for (const auto& [key, ingredient] : tables->GetAllData()) {
        SCOPED_TRACE(ingredient->name);
        engine::TextLayoutRequest request;
        request.text = ingredient->name;
        request.face = label.Face();
        request.fontSize = label.FontSize();
        request.alignment = label.Alignment();
        request.wrap = label.Wrap();
        request.rectMin = rect.RectMin();
        request.rectSize = rect.Size();
        layout.LayOut(request, fonts, glyphs);
        ASSERT_FALSE(glyphs.empty());
        // The card is the name's parent, centred on its origin; the name may reach onto its rim.
        const glm::vec2 nameAt = glm::vec2(rect.LocalPosition());
        const glm::vec2 cardHalf = rect.ParentSize() / 2.0f + kCardRim;
        const glm::vec2 lowest = glm::max(rect.RectMin(), -cardHalf - nameAt);
        const glm::vec2 highest = glm::min(rect.RectMax(), cardHalf - nameAt);
        for (const engine::LaidGlyph& glyph : glyphs) {
            ASSERT_NE(glyph.atlas, nullptr);
            // A distance-field glyph's quad reaches past its ink by the field's spread.
            const float spread = glyph.atlas->Spread() * glyph.texel;
            EXPECT_GE(glyph.min.x + spread, lowest.x);
            EXPECT_LE(glyph.max.x - spread, highest.x);
            EXPECT_GE(glyph.min.y + spread, lowest.y);
            EXPECT_LE(glyph.max.y - spread, highest.y);
        }
    }
}

}  // namespace
