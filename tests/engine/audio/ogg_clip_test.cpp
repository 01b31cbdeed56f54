// Clips from Ogg Vorbis files: the shipped music decodes whole, and a file that is not a whole
// Ogg Vorbis stream is an error naming the file, never a crash or a clip of noise.

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/shipped_music.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Where the page after the middle of the file begins.
size_t PageAfterMiddle(const std::vector<uint8_t>& bytes) {
    // Every Ogg page starts with these four bytes. The array also holds a terminator, so the
    // search is given pattern + 4 as its end. If no page followed the middle, the result would be
    // the file's size and the cut would remove nothing.
    const char pattern[] = "OggS";
    return static_cast<size_t>(std::search(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(),
                                           pattern, pattern + 4) -
                               bytes.begin());
}

struct OggCase {
    std::string name;
    std::vector<uint8_t> bytes;
    // Otherwise a piece of the expected message, looked for anywhere after the part that names the
    // file.
    std::string reason;  // empty: the clip loads
};

TEST(OggClipTest, TheReaderDecodesWholeStreamsAndRefusesEveryOtherFileNamingIt) {
    const std::vector<uint8_t> good = test_support::ShippedMusic();
    // Stops here if the music is missing or tiny, because the cuts below take fixed and
    // proportional parts of it.
    ASSERT_GT(good.size(), 10000u);
    std::vector<uint8_t> cutInsidePage(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<uint8_t> cutAtPage(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(PageAfterMiddle(good)));
    std::vector<uint8_t> damaged = good;
    // XOR with a nonzero value changes the byte whatever it held, so the checksum stored in its
    // page no longer fits. The length stays the same, which sets this case apart from the cut
    // ones.
    damaged[good.size() / 3] ^= 0x5A;
    // 27 bytes are the fixed part of an Ogg page header; the segment table that should follow is
    // gone, so the file ends inside its first page.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 27);
    const std::string wav = "RIFF\x24\x00\x00\x00WAVEfmt ";
    const std::vector<OggCase> cases{
        {"good", good, ""},
        {"truncated", cutInsidePage, "the file ends inside page"},
        {"truncated_at_a_page", cutAtPage, "the stream has no last page: the file is cut short"},
        {"header_only", headerOnly, "the file ends inside page 1: it is cut short"},
        {"damaged", damaged, "is damaged: its checksum does not match"},
        {"not_ogg", {wav.begin(), wav.end()}, "not an Ogg file"},
        {"zero_length", {}, "the file is empty"},
    };

    const test_support::TempFolder assets("ogg-clips");
    fs::create_directories(assets.Path() / "Music");
    WorldConfig config;
    config.assetsDir = assets.Path();
    // One world serves all the cases. Clips are cached by path, so each case needs a name of its
    // own.
    World world(config);
    for (const OggCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = assets.Path() / "Music" / (c.name + ".ogg");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        LogCapture log;
        const auto clip = AudioClip::Load("Music/" + c.name);
        if (c.reason.empty()) {
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
            EXPECT_EQ(clip->channels, 1);
            EXPECT_EQ(clip->frequency, 44100);
            // 16 bars of 4 beats at 140 beats a minute: 64 * 60 / 140 is about 27.4 seconds.
            EXPECT_GT(clip->length, 16 * 4 * 60.0f / 140.0f) << "at least 16 bars";
            // The reverse of a WAV clip, which fills `samples` and leaves `encoded` empty.
            EXPECT_EQ(clip->encoded, c.bytes) << "kept as the file, decoded as it plays";
            EXPECT_TRUE(clip->samples.empty());
            // Dividing the sample count by the rate gives seconds only because the track is mono;
            // with two channels it would give twice the length.
            EXPECT_NEAR(clip->length, static_cast<float>(test_support::DecodedWhole(good).size()) / 44100.0f, 1e-4f);
            EXPECT_GT(clip->peak, 0.2f);
            EXPECT_LT(clip->peak, 1.0f);
            continue;
        }
        EXPECT_EQ(clip, nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& message = log.Entries().front().message;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with this text.
        EXPECT_EQ(message.rfind("Audio clip Music/" + c.name + " cannot be loaded from " + file.string() + ": ", 0), 0u)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// A name with both files plays the Ogg one: the music ships as Ogg beside effects in WAV.
TEST(OggClipTest, AnOggFileIsTakenBeforeAWavFileOfTheSameName) {
    const test_support::TempFolder assets("ogg-first");
    fs::create_directories(assets.Path() / "Music");
    fs::copy_file(fs::path(COOKING_TEST_ASSETS) / "Music" / "bgm_kitchen.ogg", assets.Path() / "Music" / "tune.ogg");
    // Text that cannot load as a WAV: if this file were chosen, Load would log an error and give
    // no clip, so the checks below tell which of the two was read.
    std::ofstream(assets.Path() / "Music" / "tune.wav") << "not a sound";
    WorldConfig config;
    config.assetsDir = assets.Path();
    World world(config);
    LogCapture log;
    const auto clip = AudioClip::Load("Music/tune");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length, 20.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
