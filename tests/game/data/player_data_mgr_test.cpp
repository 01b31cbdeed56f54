/*
 * Checks how player data is read from the saved prefs file, written back and announced through
 * events. A test prepares the file, starts a game on that folder, writes through the manager and
 * then opens the file anew to see what was really saved. Listeners look at both the manager and
 * the file during the event, which exposes the order of storing, saving and announcing. Damaged
 * files and unusable values are expected to fall back to defaults without blocking later saves.
 */
#include "game/core/event_listener.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/data/player_data_mgr.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using Kavo::Event::EventData;
namespace fs = std::filesystem;

namespace {

class PlayerDataMgrTest : public ::testing::Test {
protected:
    // The folder is removed but not created, so a game started without further setup finds no
    // saved data at all. Tests that plant a file create the folder themselves.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("player_data_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    // The listener goes before the world it was created in, and the folder goes last, when nothing
    // uses it any more.
    void TearDown() override {
        listener.reset();
        world.reset();
        fs::remove_all(dir);
    }

    // Builds a new world on the test folder and returns its player data. Whatever the game should
    // find must be on disk before this call. A test that starts several games resets listener and
    // world in between, because assigning to the pointer would build the new world while the old
    // one still exists.
    PlayerDataMgr& StartGame() {
        engine::WorldConfig config;
        config.dataDir = dir;
        world = std::make_unique<engine::World>(config);
        listener = std::make_unique<Kavo::Event::EventListener>();
        return Kavo::Singleton<PlayerDataMgr>::Instance();
    }

    // What a fresh start of the game would read from the saved file.
    engine::Prefs Saved() const { return engine::Prefs(dir); }

    fs::path dir;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<Kavo::Event::EventListener> listener;
};

TEST_F(PlayerDataMgrTest, AFreshInstallationReadsTheDefaults) {
    PlayerDataMgr& player = StartGame();
    EXPECT_EQ(player.MapLevel(), 1);
    EXPECT_EQ(player.Name(), "You");
    EXPECT_EQ(player.Coin(), 0);
}

// Each write stores the value, saves it, and only then announces it: a listener of the event
// reads the new value both from the manager and from the saved file.
TEST_F(PlayerDataMgrTest, EachWriteStoresSavesThenAnnounces) {
    // A snapshot taken inside the event callback: what the manager and the file said at that
    // moment, not after the write had returned.
    struct Seen {
        int event;
        EventData payload;
        int coin;
        std::string name;
        int savedCoin;
        std::string savedName;
    };
    struct Case {
        const char* what;
        std::function<void(PlayerDataMgr&)> write;
        std::vector<int> events;  // the ids sent, in order
        EventData payload;
        int coin;
        std::string name;
        int level;
    };
    // Each case starts from 250 coins, "Ana" and level 4, so the fields a write does not touch
    // must keep these values. Coin events carry the new amount: 250 + 100 gives 350, and -5 is
    // raised to 0 before it is stored and sent. Name events carry no payload, and a new map level
    // is saved without any event.
    const Case cases[] = {
        {"coins", [](PlayerDataMgr& p) { p.SetCoin(p.Coin() + 100); }, {EGameEventTypes::ON_PLAYER_COIN_CHANGE}, 350, 350, "Ana", 4},
        {"same coins again", [](PlayerDataMgr& p) { p.SetCoin(250); }, {EGameEventTypes::ON_PLAYER_COIN_CHANGE}, 250, 250, "Ana", 4},
        {"negative coins stop at none", [](PlayerDataMgr& p) { p.SetCoin(-5); }, {EGameEventTypes::ON_PLAYER_COIN_CHANGE}, 0, 0, "Ana", 4},
        {"name", [](PlayerDataMgr& p) { p.SetName("Chef Bo"); }, {EGameEventTypes::ON_PLAYER_NAME_CHANGE}, std::monostate{}, 250, "Chef Bo", 4},
        {"empty name", [](PlayerDataMgr& p) { p.SetName(""); }, {EGameEventTypes::ON_PLAYER_NAME_CHANGE}, std::monostate{}, 250, "", 4},
        {"map level", [](PlayerDataMgr& p) { p.SetMapLevel(7); }, {}, {}, 250, "Ana", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            fs::remove_all(dir);
            // The starting values go in through a separate prefs object that is gone before the
            // game starts, so the game can only get them from the file.
            engine::Prefs earlier(dir);
            earlier.SetInt("PLAYER_COIN_KEY", 250);
            earlier.SetString("PLAYER_NAME_KEY", "Ana");
            earlier.SetInt("PLAYER_MAP_LEVEL_KEY", 4);
            ASSERT_TRUE(earlier.Save());
        }
        PlayerDataMgr& player = StartGame();
        std::vector<Seen> seen;
        // Both events are watched in every case, so an extra or wrong event shows up in the count.
        for (int event : {EGameEventTypes::ON_PLAYER_COIN_CHANGE, EGameEventTypes::ON_PLAYER_NAME_CHANGE}) {
            listener->ListenForEvent(event, [this, event, &seen, &player](const EventData& payload) {
                const engine::Prefs saved = Saved();
                seen.push_back({event, payload, player.Coin(), player.Name(), saved.GetInt("PLAYER_COIN_KEY"),
                                saved.GetString("PLAYER_NAME_KEY")});
            });
        }
        c.write(player);

        ASSERT_EQ(seen.size(), c.events.size());
        // The map level case sends nothing, so there is no snapshot to look at; the checks on the
        // file below still apply.
        if (!seen.empty()) {
            EXPECT_EQ(seen[0].event, c.events[0]);
            EXPECT_EQ(seen[0].payload, c.payload);
            EXPECT_EQ(seen[0].coin, c.coin);
            EXPECT_EQ(seen[0].name, c.name);
            EXPECT_EQ(seen[0].savedCoin, c.coin);
            EXPECT_EQ(seen[0].savedName, c.name);
        }
        const engine::Prefs saved = Saved();
        EXPECT_EQ(saved.GetInt("PLAYER_COIN_KEY"), c.coin);
        EXPECT_EQ(saved.GetString("PLAYER_NAME_KEY"), c.name);
        EXPECT_EQ(saved.GetInt("PLAYER_MAP_LEVEL_KEY"), c.level);
        EXPECT_EQ(player.MapLevel(), c.level);
        // The callbacks refer to locals of this loop pass, so the listener must be gone before
        // they are.
        listener.reset();
        world.reset();
    }
}

TEST_F(PlayerDataMgrTest, AssigningTheSameValueStillSavesAndAnnouncesEveryTime) {
    PlayerDataMgr& player = StartGame();
    int events = 0;
    listener->ListenForEvent(EGameEventTypes::ON_PLAYER_COIN_CHANGE, [&events](const EventData&) { ++events; });
    player.SetCoin(40);
    // With the file deleted, only a real second save can bring the 40 back; a write skipped
    // because the value is unchanged would leave nothing to read.
    fs::remove(dir / engine::Prefs::kFileName);
    player.SetCoin(40);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(Saved().GetInt("PLAYER_COIN_KEY"), 40);
}

TEST_F(PlayerDataMgrTest, ADamagedPrefsFileReadsAsDefaultsAndTheNextWriteSavesAfresh) {
    const char* damaged[] = {
        "{\"PLAYER_COIN_KEY\": 120,",           // cut short
        "[120]",                                // not an object
        "{\"PLAYER_COIN_KEY\": {\"n\": 120}}",  // a value of no stored type
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / engine::Prefs::kFileName) << text;
        // Console output is muted only while the game starts on the damaged text.
        engine::Log::SetConsoleEnabled(false);
        PlayerDataMgr& player = StartGame();
        engine::Log::SetConsoleEnabled(true);
        EXPECT_EQ(player.Coin(), 0);
        EXPECT_EQ(player.Name(), "You");
        EXPECT_EQ(player.MapLevel(), 1);
        player.SetCoin(100);
        EXPECT_EQ(player.Coin(), 100);
        EXPECT_EQ(Saved().GetInt("PLAYER_COIN_KEY"), 100);
        // Counted after the write: the damaged file must have been set aside exactly once, next to
        // the newly saved one.
        int asideCopies = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.json.damaged-")) ++asideCopies;
        EXPECT_EQ(asideCopies, 1);
        listener.reset();
        world.reset();
    }
}

// Stored coins are read only when they are a whole number from 0 to the int maximum; anything
// else reads as none with a warning, and the file as it was is kept aside before the next save
// writes over it.
TEST_F(PlayerDataMgrTest, StoredCoinsOfAnotherKindOrRangeReadAsNoneAndTheFileIsKept) {
    struct Case {
        const char* stored;
        int coins;
        bool kept;
    };
    // 300.0 and 1e2 count as whole numbers despite their notation. The largest accepted case is
    // 2147483547 because the test adds 100 later, which lands exactly on the int maximum of
    // 2147483647. The rejected ones are a string, a fraction, negatives and whole numbers too
    // large for an int.
    const Case cases[] = {
        {"300", 300, false},
        {"300.0", 300, false},
        {"1e2", 100, false},
        {"2147483547", 2147483547, false},
        {"\"300\"", 0, true},
        {"2.5", 0, true},
        {"-1", 0, true},
        {"-2147483649", 0, true},
        {"18446744073709551615", 0, true},
        {"1e39", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The name is stored beside the coins to show that one bad value does not cost the player
        // the others.
        const std::string text = std::string(R"({"PLAYER_COIN_KEY": )") + c.stored + R"(, "PLAYER_NAME_KEY": "Ana"})";
        std::ofstream(dir / engine::Prefs::kFileName) << text;
        engine::LogCapture capture;
        PlayerDataMgr& player = StartGame();
        EXPECT_EQ(player.Coin(), c.coins);
        // The second read gives a repeated warning the chance to appear in the count below.
        EXPECT_EQ(player.Coin(), c.coins);
        EXPECT_EQ(player.Name(), "Ana");
        // A rejected value counts as 0 here, so 100 is saved; 300 becomes 400.
        player.SetCoin(player.Coin() + 100);
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.path().filename().string().starts_with("prefs.json.damaged-")) continue;
            std::ifstream in(entry.path());
            kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The copy must hold the original text byte for byte, and a usable file must leave no copy
        // at all.
        EXPECT_EQ(kept, c.kept ? std::vector<std::string>{text} : std::vector<std::string>{});
        // One warning for the value and one for the copy, however often the coins are read.
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.kept ? 2 : 0);
        EXPECT_EQ(Saved().GetInt("PLAYER_COIN_KEY"), c.coins + 100);
        EXPECT_EQ(Saved().GetString("PLAYER_NAME_KEY"), "Ana");
        listener.reset();
        world.reset();
    }
}

TEST_F(PlayerDataMgrTest, AValueOfAnotherTypeReadsAsTheDefault) {
    fs::create_directories(dir);
    // Each value is valid JSON of the wrong kind: text for a number, a number for text and a
    // fraction for a whole number. They fall back one by one to the defaults of a fresh
    // installation.
    std::ofstream(dir / engine::Prefs::kFileName) << R"({"PLAYER_COIN_KEY": "lots", "PLAYER_NAME_KEY": 3, "PLAYER_MAP_LEVEL_KEY": 2.5})";
    PlayerDataMgr& player = StartGame();
    EXPECT_EQ(player.Coin(), 0);
    EXPECT_EQ(player.Name(), "You");
    EXPECT_EQ(player.MapLevel(), 1);
}

}  // namespace
