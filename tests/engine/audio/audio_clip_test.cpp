/*
 * Builds WAV files byte by byte, writes them into an assets folder made for each test, and checks
 * what AudioClip::Load gives for them: length, format, samples, peak, caching and error text. Load
 * is given only a path without an extension; the folder it reads from is the one in the fixture's
 * World, so that World has to exist before the first Load. The tests for bad files start from a
 * well-formed file and change single bytes at fixed offsets, so they depend on the exact header
 * layout the builder writes.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Low byte first, as WAV stores its numbers: 44100 is 0xAC44, so with size 2 it becomes 44 AC. The
// size may be at most 4, since a shift by 32 or more is undefined for a 32-bit value.
void PutLe(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters without a terminator, so a tag must have four: "fmt " needs its
// trailing space.
void PutTag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

// A PCM WAV file; an odd-sized chunk before the format and a claimed data size are optional.
std::vector<uint8_t> Wav(int channels, int rate, int bits, uint32_t frames, bool extraChunk = false,
                         uint32_t claimedDataSize = 0) {
    // Bytes in one frame, a sample for each channel: stereo at 16 bits gives 2 * 16 / 8 = 4.
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t dataSize = frames * blockAlign;
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    PutLe(bytes, 0, 4);  // readers do not rely on the RIFF size
    PutTag(bytes, "WAVE");
    if (extraChunk) {
        PutTag(bytes, "LIST");
        // The size says 3 although four bytes follow: RIFF does not count the pad byte. A reader
        // that skips just 3 bytes looks for the next chunk one byte too early.
        PutLe(bytes, 3, 4);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    PutTag(bytes, "fmt ");
    // The length of the six fields below: 2 + 2 + 4 + 4 + 2 + 2. Without the extra chunk the chunk
    // name stands at byte 12, the format tag at 20, the frame size at 32 and the sound data from
    // 44; the tests that damage a header count on these offsets.
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, static_cast<uint32_t>(channels), 2);
    PutLe(bytes, static_cast<uint32_t>(rate), 4);
    PutLe(bytes, static_cast<uint32_t>(rate) * blockAlign, 4);
    PutLe(bytes, blockAlign, 2);
    PutLe(bytes, static_cast<uint32_t>(bits), 2);
    PutTag(bytes, "data");
    // A claim of 0 stands for the true size, so this builder cannot make a file that claims no
    // data.
    PutLe(bytes, claimedDataSize ? claimedDataSize : dataSize, 4);
    bytes.resize(bytes.size() + dataSize, 0);
    return bytes;
}

class AudioClipTest : public ::testing::Test {
protected:
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    AudioClipTest()
        : root(fs::temp_directory_path() /
               ("media-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          world(Config(root)) {}

    // Static because it runs while the members are still being initialised. It also creates the
    // folders, which Write needs: an ofstream does not make missing directories.
    static WorldConfig Config(const fs::path& assets) {
        fs::create_directories(assets / "Music");
        fs::create_directories(assets / "SFX");
        WorldConfig config;
        config.assetsDir = assets;
        return config;
    }

    // The error code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the whole test program.
    ~AudioClipTest() override {
        std::error_code error;
        fs::remove_all(root, error);
    }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(root / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Must stay declared before the world: members are initialised in declaration order, and the
    // world's config is made from this path.
    fs::path root;
    World world;
};

TEST_F(AudioClipTest, TheLengthComesFromTheWavHeader) {
    struct Case {
        const char* path;
        std::vector<uint8_t> file;
        float length;
        int channels;
        int frequency;
    };
    // Each length is frames divided by rate: 11025 / 22050 = 0.5. The coin case also has the
    // odd-sized chunk before its format, so the reader must step over that to find the right
    // numbers.
    const std::vector<Case> cases{
        {"Music/bgm_kitchen", Wav(2, 44100, 16, 44100 * 3), 3.0f, 2, 44100},
        {"SFX/coin", Wav(1, 22050, 8, 11025, true), 0.5f, 1, 22050},
        {"SFX/pop", Wav(2, 48000, 8, 12000), 0.25f, 2, 48000},
        // A streamed file claims more data than it holds: the length is what is there.
        {"SFX/streamed", Wav(1, 8000, 16, 4000, false, 0xFFFFFFFFu), 0.5f, 1, 8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write(std::string(c.path) + ".wav", c.file);
        const auto clip = AudioClip::Load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, fs::path(c.path).filename().string());
        EXPECT_FLOAT_EQ(clip->length, c.length);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->frequency, c.frequency);
    }
}

// The second write doubles the frames, from one second to two. Load still returns the first clip,
// since the path is already cached; after ClearClips the file is read again and the length is 2.
TEST_F(AudioClipTest, ClipsAreCachedByPath) {
    Write("SFX/coin.wav", Wav(1, 22050, 16, 22050));
    const auto first = AudioClip::Load("SFX/coin");
    Write("SFX/coin.wav", Wav(1, 22050, 16, 44100));
    EXPECT_EQ(AudioClip::Load("SFX/coin"), first);
    world.GetAudio().ClearClips();
    EXPECT_FLOAT_EQ(AudioClip::Load("SFX/coin")->length, 2.0f);
}

TEST_F(AudioClipTest, AMissingClipGivesAClearErrorAndNothing) {
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Music/bgm_nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No audio clip at Music/bgm_nowhere: there is no Music/bgm_nowhere.ogg or "
                                             "Music/bgm_nowhere.wav in the assets"));
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
    // The log capture spans both failed loads, so the total of 2 means one error for each of them.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    Write("SFX/coin.wav", Wav(1, 22050, 16, 100));
    EXPECT_NE(AudioClip::Load("SFX/coin"), nullptr);  // a miss is not remembered
}

// The file's last bytes (its sound data) replaced by `data`.
std::vector<uint8_t> WithData(std::vector<uint8_t> file, const std::vector<uint8_t>& data) {
    // Copies over the tail in place, so the file keeps its size and header. The data must be no
    // longer than the sound data, or it would overwrite the header.
    std::copy(data.begin(), data.end(), file.end() - static_cast<std::ptrdiff_t>(data.size()));
    return file;
}

// An 8-bit sample becomes (value - 128) * 256: 64 gives -16384 and 255 gives 32512. The peak is
// the largest magnitude as a share of 32768, so -16384 gives 0.5 and -32768 gives 1.
TEST_F(AudioClipTest, TheSamplesOf8And16BitPcmAreDecodedInterleaved) {
    struct Case {
        const char* path;
        std::vector<uint8_t> file;
        std::vector<int16_t> samples;
        float peak;
    };
    const std::vector<Case> cases{
        // 16-bit samples are signed little-endian: 0x4000 is a half, 0x8000 the lowest.
        {"SFX/mono16", WithData(Wav(1, 8000, 16, 3), {0x00, 0x40, 0x00, 0x80, 0xFF, 0x7F}), {16384, -32768, 32767}, 1.0f},
        {"SFX/stereo16", WithData(Wav(2, 8000, 16, 2), {0x00, 0x00, 0x00, 0xC0, 0x00, 0x20, 0x01, 0x00}),
         {0, -16384, 8192, 1}, 0.5f},
        // 8-bit samples are unsigned with 128 as silence, and take the high byte of 16.
        {"SFX/mono8", WithData(Wav(1, 8000, 8, 3), {128, 64, 192}), {0, -16384, 16384}, 0.5f},
        {"SFX/stereo8", WithData(Wav(2, 8000, 8, 2, true), {0, 255, 128, 128}), {-32768, 32512, 0, 0}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write(std::string(c.path) + ".wav", c.file);
        const auto clip = AudioClip::Load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->samples, c.samples);
        EXPECT_TRUE(clip->encoded.empty()) << "kept whole";
        EXPECT_FLOAT_EQ(clip->peak, c.peak);
        EXPECT_EQ(AudioClip::Load(c.path), clip) << "decoded once, shared after";
    }
}

TEST_F(AudioClipTest, AFileThatIsNotPlayablePcmIsAnErrorNamingTheFile) {
    std::vector<uint8_t> noFormat = Wav(1, 8000, 16, 10);
    // The chunk is then an unknown one to be passed over, and the data chunk turns up with no
    // format known.
    noFormat[12] = 'x';  // the format chunk loses its name
    std::vector<uint8_t> cut = Wav(1, 8000, 16, 10);
    // The format fields run from byte 20 to 35, so 10 of the 16 promised bytes are left.
    cut.resize(30);  // inside the format chunk
    std::vector<uint8_t> floats = Wav(1, 8000, 32, 10);
    // This file has 32-bit samples as well, yet the expected reason names the format: the tag has
    // to be checked before the sample size.
    floats[20] = 3;  // the format tag of float samples
    std::vector<uint8_t> wideFrames = Wav(1, 8000, 16, 10);
    wideFrames[32] = 4;  // frames claim 4 bytes for one 16-bit sample
    struct Case {
        std::string path;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    const std::vector<Case> cases{
        {"SFX/text", {'h', 'e', 'l', 'l', 'o'}, "no RIFF WAVE header"},
        {"SFX/noformat", noFormat, "sound data before the format chunk"},
        {"SFX/cut", cut, "a short format chunk"},
        {"SFX/float", floats, "format 3 is not integer PCM; only 8-bit and 16-bit PCM plays"},
        {"SFX/deep", Wav(1, 48000, 24, 100), "24-bit samples; only 8-bit and 16-bit PCM plays"},
        {"SFX/surround", Wav(6, 48000, 16, 100), "6 channels; only mono and stereo play"},
        {"SFX/wide", wideFrames, "frames of 4 bytes do not hold 1 channels of 16-bit samples"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Write(c.path + ".wav", c.bytes);
        // A new capture for each case, so the count of 1 and the front entry belong to this load
        // alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(c.path), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Entries().front().message,
                  "Audio clip " + c.path + " cannot be loaded from " + (root / (c.path + ".wav")).string() + ": " +
                      c.reason);
    }
}

}  // namespace
