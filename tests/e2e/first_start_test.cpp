// The first start asks for the player's name over the start screen; a tap on the start
// screen plays on with the default name, the entry's start button plays with the typed one,
// and either way the next start asks no more. The chef's name tag shows the stored name.

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_fonts.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/boot_scene.h"
#include "game/ui/chef_name_tag.h"
#include "game/ui/name_entry_flow.h"
#include "game/ui/player_name_ui.h"
#include "game/ui/runner_io_start_ui.h"
#include "tests/e2e/game_fixture.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Plays the game's first start in the fixture's world and checks it from outside: which entry is
// open, which name the player data holds and what the tag's label reads. Each test first boots to
// the level's Init state, then leaves it either by running frames with the bot or by typing into
// the field and calling the entry's start handler. The glyph helpers compare what labels draw,
// because a label's string alone does not tell which pictures appear.
class FirstStartTest : public GameFixture {
protected:
    void BootToLevel() {
        StartWorld(kBootScene);
        ASSERT_TRUE(RunUntil([this] { return InState(GameState::Init) && world->ActiveSceneName() == "MainGame"; }));
        // The flows start with the scene's first frame.
        Frame();
    }
    static bool InState(GameState state) {
        // No manager counts as not being in the state, so this can be polled while none exists
        // yet.
        const MainGameMgr* game = MainGameMgr::Instance();
        return game && game->State() == state;
    }
    RunnerIOStartUI* Entry() const {
        const NameEntryFlow* flow = world->FindObjectOfType<NameEntryFlow>();
        return flow ? flow->OpenEntry() : nullptr;
    }
    std::string TagName() const {
        const ChefNameTag* tag = world->FindObjectOfType<ChefNameTag>();
        // A missing tag gives a text that no expected name equals, so the comparison fails
        // readably instead of dereferencing null.
        return tag && tag->m_tag ? tag->m_tag->m_nameTxt->GetText() : std::string("(no tag)");
    }
    static PlayerDataMgr& PlayerData() { return Kavo::Singleton<PlayerDataMgr>::Instance(); }

    // The page glyphs a label draws, with the baked atlases.
    static std::vector<glm::vec2> DrawnGlyphs(const std::string& text, const std::string& fallback) {
        static engine::UiFonts fonts;
        fonts.UseBakedRoot(COOKING_TEST_BAKED);
        engine::TextLayoutRequest request;
        request.text = text;
        request.fallback = fallback;
        request.fontSize = 40;
        // Size and rect are fixed rather than taken from the label, so labels of different sizes
        // still compare by their glyphs alone.
        request.rectSize = {2000.0f, 200.0f};
        std::vector<engine::LaidGlyph> laid;
        engine::TextLayout().LayOut(request, fonts, laid);
        std::vector<glm::vec2> pictures;
        // The corner of its picture in the atlas identifies a glyph. One without an atlas is kept
        // as (-1, -1), so it still counts towards the length of the list.
        for (const engine::LaidGlyph& glyph : laid) pictures.push_back(glyph.atlas ? glyph.uvMin : glm::vec2(-1.0f));
        return pictures;
    }
    static std::vector<glm::vec2> DrawnGlyphs(const engine::Text& label) {
        return DrawnGlyphs(label.GetText(), label.Fallback());
    }
};

TEST_F(FirstStartTest, ATapOnTheStartScreenPlaysOnWithTheDefaultNameAndTheNextStartAsksNoMore) {
    BootToLevel();
    ASSERT_NE(Entry(), nullptr);
    // The tag already reads "You" while no name is stored: showing the default does not save it.
    EXPECT_FALSE(PlayerData().HasName());
    EXPECT_EQ(TagName(), "You");

    // The bot taps the start screen as a player would.
    ASSERT_TRUE(RunUntil([] { return InState(GameState::Play); }));
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_TRUE(PlayerData().HasName());
    EXPECT_EQ(PlayerData().Name(), "You");

    // The next start is the next scene load in the same world, reached by letting the bot play on.
    // The count is taken first, so the wait ends on the very next load.
    const int loads = world->SceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return world->SceneLoadCount() == loads + 1; }));
    // Without this frame the flow would not have started, and finding no entry would prove
    // nothing.
    Frame();
    EXPECT_TRUE(InState(GameState::Init));
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(FirstStartTest, TheEntrysStartButtonKeepsTheTypedNameAndStartsTheRun) {
    BootToLevel();
    RunnerIOStartUI* entry = Entry();
    ASSERT_NE(entry, nullptr);
    engine::InputField& field = *entry->m_nameInput;
    field.ActivateInputField();
    field.SetText("");
    field.Type("Sushi Sam\n");
    // No frame runs between this call and the checks, so everything they look at has to be right
    // as soon as it returns.
    entry->OnClickStart();

    EXPECT_TRUE(InState(GameState::Play));
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_EQ(PlayerData().Name(), "Sushi Sam");
    EXPECT_EQ(TagName(), "Sushi Sam");
}

TEST_F(FirstStartTest, ANameTheFontsCannotShowIsKeptAsTypedAndReadsAsTheDefaultName) {
    const std::string arabic = "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF";
    BootToLevel();
    RunnerIOStartUI* entry = Entry();
    ASSERT_NE(entry, nullptr);
    engine::InputField& field = *entry->m_nameInput;
    field.ActivateInputField();
    field.SetText("");
    field.Type(arabic);
    // The field shows what the tag will.
    const std::vector<glm::vec2> you = DrawnGlyphs(PlayerDataMgr::kDefaultName, "");
    EXPECT_EQ(DrawnGlyphs(*field.TextComponent()), you);
    field.Type("\n");
    entry->OnClickStart();

    EXPECT_EQ(PlayerData().Name(), arabic);
    std::ifstream file(dataDir / "prefs.json");
    const std::string stored{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(stored.find(arabic), std::string::npos) << stored;
    EXPECT_EQ(TagName(), arabic);
    const ChefNameTag* tag = world->FindObjectOfType<ChefNameTag>();
    ASSERT_TRUE(tag && tag->m_tag);
    EXPECT_EQ(DrawnGlyphs(*tag->m_tag->m_nameTxt), you);
}

}  // namespace
