// Rival names drawn from the comma-separated name list, and random flags from the flag atlas.

#include "rank_test_world.h"

#include "engine/core/log.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"
#include "game/ui/player_name_mgr.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::optional<std::string>>;

// Writes a name list into a temporary folder, lets the manager read it through the world's
// resources and judges the picks by how often each name comes up. The list is read by Init, so a
// test writes the file first and then calls Init. The flag tests use the atlas holder of the base
// fixture instead and need no list.
class PlayerNameMgrTest : public rank_test::RankWorldTest {
protected:
    PlayerNameMgrTest() {
        // Members are initialised before this body runs, so the folder already exists here.
        world.GetResources().SetRoot(nameFolder);
    }

    // Binary mode keeps the line ends exactly as given on every platform. The temporary stream
    // closes at the end of the statement, so the file is complete before Init reads it.
    void WriteNames(const std::string& text) { std::ofstream(nameFolder / "RandomName.txt", std::ios::binary) << text; }
    static PlayerNameMgr& NameMgr() { return Kavo::Singleton<PlayerNameMgr>::Instance(); }

    // How often each name came up in `draws` picks.
    static std::map<std::string, int> Tally(int draws) {
        std::map<std::string, int> tally;
        for (const auto& name : NameMgr().PickRandomNames(draws)) {
            EXPECT_TRUE(name.has_value());
            if (name) ++tally[*name];
        }
        return tally;
    }

    test_support::TempFolder folder{"rival-names"};
    // Has to stay below folder, because members are initialised in the order of their declaration.
    const fs::path nameFolder = folder.Path();
};

// 3000 even draws over 3 names give about 1000 each. The spread is about 26, so the margin of 100
// is nearly four times that.
TEST_F(PlayerNameMgrTest, PicksTrimmedNamesIndependentlyAndEvenly) {
    WriteNames("\tMia\r, Ned,\nPia \n");
    NameMgr().Init();
    const auto tally = Tally(3000);
    ASSERT_EQ(tally.size(), 3u);
    for (const std::string name : {"Mia", "Ned", "Pia"}) {
        ASSERT_TRUE(tally.contains(name)) << name;
        EXPECT_NEAR(tally.at(name), 1000, 100) << name;
    }
}

TEST_F(PlayerNameMgrTest, KeepsEveryEntryAsItsOwnNameWithoutFurtherParsing) {
    const struct {
        std::string text;
        std::set<std::string> names;
    } cases[] = {
        {"Mia,,Ned,", {"Mia", "", "Ned"}},         // empty entries are empty names
        {"", {""}},                                // an empty list has one empty entry
        {" \n\t ", {""}},
        {"Ji woo, \"Bo, Lin\"", {"Ji woo", "\"Bo", "Lin\""}},  // no quoting: inner blanks and quotes stay
    };
    for (const auto& c : cases) {
        // The manager reads its list once, so each case needs a new one. The old one is removed
        // and a frame is run before Instance is asked again.
        Kavo::Singleton<PlayerNameMgr>::Remove();
        world.Step();
        WriteNames(c.text);
        NameMgr().Init();
        std::set<std::string> drawn;
        // With at most four entries in a list, 200 draws practically cannot miss one, so the drawn
        // set equals the set of entries.
        for (const auto& [name, count] : Tally(200)) drawn.insert(name);
        EXPECT_EQ(drawn, c.names) << c.text;
    }
}

// A count of zero or less gives an empty result. Before Init a positive count still gives that
// many entries, all without a value, so callers can rely on the length.
TEST_F(PlayerNameMgrTest, PicksNothingForNoCountAndAbsentNamesBeforeTheListIsRead) {
    WriteNames("Mia");
    EXPECT_TRUE(NameMgr().PickRandomNames(0).empty());
    EXPECT_TRUE(NameMgr().PickRandomNames(-2).empty());
    EXPECT_EQ(NameMgr().PickRandomNames(3), (Names(3, std::nullopt)));
    NameMgr().Init();
    EXPECT_TRUE(NameMgr().PickRandomNames(0).empty());
    EXPECT_EQ(NameMgr().PickRandomNames(2), (Names{"Mia", "Mia"}));
}

TEST_F(PlayerNameMgrTest, ReadsTheListOnlyOnce) {
    WriteNames("Mia");
    NameMgr().Init();
    WriteNames("Ned");
    NameMgr().Init();
    EXPECT_EQ(NameMgr().PickRandomNames(3), (Names(3, "Mia")));
}

// A failed read does not count as the one read the manager allows itself: the next Init tries
// again and finds the file.
TEST_F(PlayerNameMgrTest, AMissingListLogsItsLineAndIsReadOnceItExists) {
    engine::LogCapture log;
    NameMgr().Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no this text resource = RandomName can load"), 1);
    EXPECT_EQ(NameMgr().PickRandomNames(2), (Names(2, std::nullopt)));

    WriteNames("Mia");
    NameMgr().Init();
    EXPECT_EQ(NameMgr().PickRandomNames(1), (Names{"Mia"}));
}

TEST_F(PlayerNameMgrTest, PicksEveryCountrysFlagFromTheFlagAtlas) {
    const std::vector<std::string> codes{"ame", "deu", "eng", "fra", "ita", "jpn", "pra", "rou", "swe", "tha", "twn"};
    EXPECT_EQ(NameMgr().Flags(), codes);
    std::map<std::string, int> tally;
    // 1100 draws over 11 flags give about 100 each, with a spread near 9.5, so 35 is a wide
    // margin.
    for (int i = 0; i < 1100; ++i) {
        const engine::Sprite* flag = NameMgr().PickRandomFlag();
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag, atlases->FlagAtlas.GetSprite(flag->name));
        ++tally[flag->name];
    }
    // The size is checked first, because indexing the map below would add a missing flag with a
    // count of 0.
    ASSERT_EQ(tally.size(), codes.size());
    for (const std::string& code : codes) EXPECT_NEAR(tally["flag_" + code], 100, 35) << code;
}

TEST_F(PlayerNameMgrTest, GivesNoFlagWithoutAFlagInTheAtlasOrWithoutAnAtlasHolder) {
    atlases->FlagAtlas = engine::SpriteAtlas();
    EXPECT_EQ(NameMgr().PickRandomFlag(), nullptr);

    engine::LogCapture log;
    world.Destroy(atlases->GetGameObject());
    // The destroyed holder is gone only after a frame, so the pick has to wait for it.
    world.Step();
    EXPECT_EQ(NameMgr().PickRandomFlag(), nullptr);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The flag's code is random, so only the start of the message is compared: rfind from position
    // 0 matches nowhere else.
    EXPECT_EQ(log.Entries().back().message.rfind("no AtlasMgr in the scene to get sprite = flag_", 0), 0u);
}

}  // namespace
