// The sound device itself, briefly: the real program plays its start screen with --sound while
// OpenAL Soft's wave writer records the mix in real time. What is heard when, and how loud, is
// checked frame by frame through the loopback device in tests/sound.

#include "tests/support/read_all.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;  // the recording is read back at the clips' rate, in mono
constexpr double kFrameTime = 1.0 / 60.0;

struct Moment {
    std::string kind;  // "Music", "Pickup", "Result"
    std::string clip;
    int frame = 0;
    // When the frame began on the recording's clock: the program paces frame N to start
    // (N - 1) frame times after the sound device opened.
    double Seconds() const { return (frame - 1) * kFrameTime; }
};

struct Recording {
    int status = -1;
    std::string errors;
    std::vector<Moment> moments;
    std::vector<float> samples;
    std::string stat;  // sox's statistics of the written file

    double Length() const { return static_cast<double>(samples.size()) / kRate; }
};

using test_support::ReadAll;

std::vector<Moment> MomentsIn(const std::string& log) {
    static const std::regex line(R"((\w+): (\w+) at frame (\d+))");
    std::vector<Moment> moments;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        moments.push_back({(*it)[1], (*it)[2], std::stoi((*it)[3])});
    return moments;
}

// Four seconds of the program, recorded into `folder`; muted runs start with the sound switch
// stored off.
Recording Record(const fs::path& folder, bool soundOn) {
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    if (!soundOn) std::ofstream(folder / "data" / "prefs.json") << "{\"SOUND_ON_KEY\": 0}\n";
    const fs::path wav = folder / "heard.wav";
    std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers=wave\n[wave]\nfile=" << wav.string() << "\n";
    const std::string command = "ALSOFT_CONF='" + (folder / "alsoft.conf").string() + "' '" + COOKING_BINARY +
                                "' --headless --sound --autoplay=perfect --frames 240 --seed 1 --data-dir '" +
                                (folder / "data").string() + "' >/dev/null 2>'" + (folder / "errors.txt").string() + "'";
    Recording recording;
    const int raw = std::system(command.c_str());
    recording.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    recording.errors = ReadAll(folder / "errors.txt");
    recording.moments = MomentsIn(recording.errors);

    const fs::path mono = folder / "heard.f32";
    const std::string convert = "sox '" + wav.string() + "' -t raw -e floating-point -b 32 -c 1 -r " +
                                std::to_string(kRate) + " '" + mono.string() + "' 2>/dev/null";
    const std::string stat = "sox '" + wav.string() + "' -n stat 2>'" + (folder / "stat.txt").string() + "'";
    if (std::system(convert.c_str()) != 0 || std::system(stat.c_str()) != 0) return recording;
    recording.stat = ReadAll(folder / "stat.txt");
    const std::string bytes = ReadAll(mono);
    recording.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(recording.samples.data(), bytes.data(), recording.samples.size() * sizeof(float));
    return recording;
}

double Rms(const std::vector<float>& samples, double from, double to) {
    const size_t first = static_cast<size_t>(from * kRate);
    const size_t last = std::min(samples.size(), static_cast<size_t>(to * kRate));
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += samples[i] * samples[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

std::vector<Moment> Of(const std::vector<Moment>& moments, const std::string& kind) {
    std::vector<Moment> found;
    for (const Moment& moment : moments)
        if (moment.kind == kind) found.push_back(moment);
    return found;
}

TEST(SoundDeviceTest, TheStartScreensMusicReachesTheDeviceAndAMutedRunWritesSilence) {
    const fs::path root = fs::temp_directory_path() / ("cooking_sound_" + std::to_string(::getpid()));
    // Both runs play at once: each takes its real time.
    auto mutedRun = std::async(std::launch::async, [&root] { return Record(root / "muted", false); });
    const Recording heard = Record(root / "heard", true);
    const Recording muted = mutedRun.get();

    ASSERT_EQ(heard.status, 0) << heard.errors;
    ASSERT_FALSE(heard.samples.empty()) << "nothing was recorded";
    const std::vector<Moment> music = Of(heard.moments, "Music");
    ASSERT_FALSE(music.empty()) << heard.errors;
    EXPECT_EQ(music.front().clip, "bgm_menu");
    // Past its half-second fade-in the menu's music is heard. Whether every moment lands on its
    // frame is the loopback tests' to say: a busy machine may starve a real device for a while.
    const double from = music.front().Seconds() + 0.5;
    ASSERT_GT(heard.Length(), from + 0.5);
    EXPECT_GT(Rms(heard.samples, from, heard.Length()), 0.01);

    ASSERT_EQ(muted.status, 0) << muted.errors;
    EXPECT_GT(muted.Length(), 1.0);
    EXPECT_NE(muted.stat.find("Maximum amplitude:     0.000000"), std::string::npos) << muted.stat;
    fs::remove_all(root);
}

TEST(SoundDeviceTest, WithoutASoundDeviceTheGameWarnsOnceAndPlaysOnSilently) {
    const fs::path data = fs::temp_directory_path() / ("cooking_no_sound_" + std::to_string(::getpid()));
    const fs::path errors = data / "errors.txt";
    fs::create_directories(data);
    const std::string command = std::string("ALSOFT_DRIVERS=nonesuch '") + COOKING_BINARY +
                                "' --headless --sound --autoplay=perfect --frames 30 --data-dir '" + data.string() +
                                "' >/dev/null 2>'" + errors.string() + "'";
    const int raw = std::system(command.c_str());
    const std::string log = ReadAll(errors);
    fs::remove_all(data);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << log;
    const std::string warning = "No sound device could be opened; the game plays on without sound";
    ASSERT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_EQ(log.find(warning), log.rfind(warning)) << "one warning";
    EXPECT_NE(log.find("Ran 30 frames"), std::string::npos) << log;
}

}  // namespace
