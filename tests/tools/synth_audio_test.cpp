// tools/synth_audio.py is the one maker of the game's clips: run again from its seed into a
// fresh folder, it writes every clip in assets/ byte for byte.

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// the caller checks first that it exists.
std::string Bytes(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(SynthAudioTest, TheToolMakesEveryClipAgainByteForByte) {
    const fs::path assets = COOKING_TEST_ASSETS;
    const test_support::TempFolder made("cooking-synth-audio");
    fs::create_directories(made.Path() / "Music");
    fs::create_directories(made.Path() / "SFX");
    fs::copy_file(assets / "SoundClips.json", made.Path() / "SoundClips.json");
    // Only standard output is dropped, so the tool's error messages still show in the test's log.
    const std::string command = "python3 '" + (assets.parent_path() / "tools" / "synth_audio.py").string() + "' '" +
                                made.Path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int clips = 0;
    for (const char* folder : {"Music", "SFX"})
        for (const fs::directory_entry& entry : fs::directory_iterator(made.Path() / folder)) {
            const fs::path shipped = assets / folder / entry.path().filename();
            SCOPED_TRACE(shipped.string());
            ASSERT_TRUE(fs::exists(shipped)) << "the tool makes a clip the game does not ship";
            // Compared inside EXPECT_TRUE rather than with EXPECT_EQ, so that a failure does not
            // print the bytes of both clips.
            EXPECT_TRUE(Bytes(entry.path()) == Bytes(shipped)) << "differs from what the tool makes";
            ++clips;
        }
    // If the tool wrote nothing, the loops would compare nothing and pass; this count makes that a
    // failure.
    EXPECT_GT(clips, 0);
}

}  // namespace
