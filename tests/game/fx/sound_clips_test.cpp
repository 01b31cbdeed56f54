// The clip table: the shipped one names every moment; a broken one is an error naming the file
// and leaves the moments it cannot name silent.

#include "game/fx/sound_clips.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Load takes no argument and finds the table through the assets folder of the current world, so
// the world must be built first. The capture opens after that, so the error count leaves out the
// building of the world.
TEST(SoundClipsTest, TheShippedTableNamesAClipForEveryMoment) {
    engine::WorldConfig config;
    config.assetsDir = COOKING_TEST_ASSETS;
    engine::World world(config);
    engine::LogCapture log;
    const SoundClips clips = SoundClips::Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The list is written by hand: a clip added to SoundClips is checked only once it is added
    // here too.
    for (const std::string* name : {&clips.menuMusic, &clips.runMusic, &clips.pickup, &clips.wrongPickup,
                                    &clips.finish, &clips.win, &clips.lose, &clips.coin, &clips.click})
        EXPECT_FALSE(name->empty());
    EXPECT_EQ(clips.runMusic, "bgm_kitchen");
    EXPECT_EQ(clips.win, "sfx_win");
}

TEST(SoundClipsTest, ABrokenTableIsAnErrorNamingTheFileAndItsMomentsStaySilent) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: no table at all
        std::string error;
        std::string pickup;  // what the pickup sounds with
    };
    // A table that cannot be read or parsed costs every moment its sound, while one bad entry
    // costs only its own: without effects.click the pickup still reads as p, but a pickup of 3
    // leaves it empty.
    const std::vector<Case> cases{
        {"missing", std::nullopt, "The sound clip table {0} cannot be read; the game plays without sound", ""},
        {"not json", "{\"music\": ", "The sound clip table {0} is not a JSON object; the game plays without sound", ""},
        {"a role left out", R"({"music": {"menu": "m", "run": "r"}, "effects": {"pickup": "p", "wrong_pickup": "w",
           "finish": "f", "win": "v", "lose": "l", "coin": "c"}})",
         "The sound clip table {0} names no clip for effects.click; that moment is silent", "p"},
        {"a name that is no text", R"({"music": {"menu": "m", "run": "r"}, "effects": {"pickup": 3, "wrong_pickup": "w",
           "finish": "f", "win": "v", "lose": "l", "coin": "c", "click": "k"}})",
         "The sound clip table {0} names no clip for effects.pickup; that moment is silent", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_support::TempFolder assets("sound-clips");
        const std::string file = (assets.Path() / "SoundClips.json").string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load reads the file.
        if (c.text) std::ofstream(file) << *c.text;
        engine::WorldConfig config;
        config.assetsDir = assets.Path();
        engine::World world(config);
        engine::LogCapture log;
        const SoundClips clips = SoundClips::Load();
        // Stops the test when nothing was logged, since front() below needs an entry.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        std::string expected = c.error;
        // The 3 is the length of the {0} mark. Each error text must contain the mark, or replace
        // throws.
        expected.replace(expected.find("{0}"), 3, file);
        EXPECT_EQ(log.Entries().front().message, expected);
        EXPECT_EQ(clips.pickup, c.pickup);
    }
}

}  // namespace
