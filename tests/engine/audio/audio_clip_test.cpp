#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

void PutLe(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

// A PCM WAV file; an odd-sized chunk before the format and a claimed data size are optional.
std::vector<uint8_t> Wav(int channels, int rate, int bits, uint32_t frames, bool extraChunk = false,
                         uint32_t claimedDataSize = 0) {
    const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t dataSize = frames * blockAlign;
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    PutLe(bytes, 0, 4);  // readers do not rely on the RIFF size
    PutTag(bytes, "WAVE");
    if (extraChunk) {
        PutTag(bytes, "LIST");
        PutLe(bytes, 3, 4);
        bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    PutTag(bytes, "fmt ");
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, static_cast<uint32_t>(channels), 2);
    PutLe(bytes, static_cast<uint32_t>(rate), 4);
    PutLe(bytes, static_cast<uint32_t>(rate) * blockAlign, 4);
    PutLe(bytes, blockAlign, 2);
    PutLe(bytes, static_cast<uint32_t>(bits), 2);
    PutTag(bytes, "data");
    PutLe(bytes, claimedDataSize ? claimedDataSize : dataSize, 4);
    bytes.resize(bytes.size() + dataSize, 0);
    return bytes;
}

class AudioClipTest : public ::testing::Test {
protected:
    AudioClipTest()
        : root(fs::temp_directory_path() /
               ("media-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          world(Config(root)) {}

    static WorldConfig Config(const fs::path& assets) {
        fs::create_directories(assets / "Music");
        fs::create_directories(assets / "SFX");
        WorldConfig config;
        config.assetsDir = assets;
        return config;
    }

    ~AudioClipTest() override {
        std::error_code error;
        fs::remove_all(root, error);
    }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(root / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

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
    const std::vector<Case> cases{
        {"Music/bgm_kitchen", Wav(2, 44100, 16, 44100 * 3), 3.0f, 2, 44100},
        {"SFX/coin", Wav(1, 22050, 8, 11025, true), 0.5f, 1, 22050},
        {"SFX/pop", Wav(1, 48000, 24, 12000), 0.25f, 1, 48000},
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

TEST_F(AudioClipTest, ClipsAreCachedByPath) {
    Write("SFX/coin.wav", Wav(1, 22050, 16, 22050));
    const auto first = AudioClip::Load("SFX/coin");
    Write("SFX/coin.wav", Wav(1, 22050, 16, 44100));
    EXPECT_EQ(AudioClip::Load("SFX/coin"), first);
    world.GetAudio().Clips().Clear();
    EXPECT_FLOAT_EQ(AudioClip::Load("SFX/coin")->length, 2.0f);
}

TEST_F(AudioClipTest, AMissingClipGivesAClearErrorAndNothing) {
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Music/bgm_nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No audio clip at Music/bgm_nowhere: there is no Music/bgm_nowhere.wav in the assets"));
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    Write("SFX/coin.wav", Wav(1, 22050, 16, 100));
    EXPECT_NE(AudioClip::Load("SFX/coin"), nullptr);  // a miss is not remembered
}

TEST_F(AudioClipTest, AFileThatIsNotAReadableWavIsAnError) {
    std::vector<uint8_t> noFormat = Wav(1, 8000, 16, 10);
    noFormat[12] = 'x';  // the format chunk loses its name
    std::vector<uint8_t> cut = Wav(1, 8000, 16, 10);
    cut.resize(30);  // inside the format chunk
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> broken{
        {"SFX/text", {'h', 'e', 'l', 'l', 'o'}},
        {"SFX/noformat", noFormat},
        {"SFX/cut", cut},
    };
    for (const auto& [path, bytes] : broken) {
        SCOPED_TRACE(path);
        Write(path + ".wav", bytes);
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.Entries().front().message.find("Audio clip " + path + " cannot be loaded"), std::string::npos);
    }
}

}  // namespace
