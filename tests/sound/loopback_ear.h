#pragma once
// What a world plays, heard through OpenAL Soft's loopback device: after each game frame the
// test takes exactly that frame's samples (735 at 44.1 kHz and 60 frames a second), so the
// recording lines up with the frames at any load of the machine.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sound_test {

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;

// Which sources a recording hears: all of them, only the looping ones (the music) or only the
// one-shots (the effects). A part hears its sources as they sound in the whole mix, at the
// mix's gain.
enum class Part { Mix, Music, Effects };

// A sound the game started, heard or not: its clip's name (and samples, for a one-shot), pitch
// and volume, and the sample of the recording where the frame that started it begins. It holds
// no clip, so clips go when the game lets them go.
struct Start {
    std::string name;
    std::vector<float> samples;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    size_t sample = 0;
};

// 16-bit samples as the loopback hears them, -1..1.
inline std::vector<float> AsFloats(std::span<const int16_t> samples) {
    std::vector<float> floats(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) floats[i] = static_cast<float>(samples[i]) / 32768.0f;
    return floats;
}

// Passes the part's sources on to the loopback backend and writes down every start.
class PartBackend final : public engine::AudioBackend {
public:
    PartBackend(std::unique_ptr<engine::OpenAlBackend> output, Part part, const std::vector<float>& heard)
        : m_output(std::move(output)), m_part(part), m_heard(heard) {}

    engine::OpenAlBackend& Output() { return *m_output; }
    const std::vector<Start>& Starts() const { return m_starts; }

    void Play(const engine::AudioSource& source) override {
        if (source.Time() == 0.0f)
            m_starts.push_back({source.Clip()->name, source.Loop() ? std::vector<float>{} : AsFloats(source.Clip()->samples),
                                source.Loop(), source.Pitch(), source.Volume(), m_heard.size()});
        if (m_part == Part::Mix || source.Loop() == (m_part == Part::Music)) m_output->Play(source);
    }
    // The rest reach only sources that were passed on.
    void Pause(const engine::AudioSource& source) override { m_output->Pause(source); }
    void Stop(const engine::AudioSource& source) override { m_output->Stop(source); }
    void Finish(const engine::AudioSource& source) override { m_output->Finish(source); }
    void Update(const engine::AudioSource& source) override { m_output->Update(source); }
    void EndFrame(float mixGain) override { m_output->EndFrame(mixGain); }
    void SetMuted(bool muted) override { m_output->SetMuted(muted); }
    void SetPaused(bool paused) override { m_output->SetPaused(paused); }
    void ReleaseUnusedClips() override { m_output->ReleaseUnusedClips(); }

private:
    std::unique_ptr<engine::OpenAlBackend> m_output;
    Part m_part;
    const std::vector<float>& m_heard;
    std::vector<Start> m_starts;
};

class LoopbackEar {
public:
    // Sets the world's backend to a loopback device hearing `part`; Works() says whether one
    // opened.
    explicit LoopbackEar(engine::World& world, Part part = Part::Mix) : m_world(world) {
        if (auto output = engine::OpenAlBackend::OpenLoopback(kRate)) {
            auto backend = std::make_unique<PartBackend>(std::move(output), part, m_heard);
            m_backend = backend.get();
            world.GetAudio().SetBackend(std::move(backend));
        }
    }
    ~LoopbackEar() { m_world.GetAudio().SetBackend(nullptr); }
    LoopbackEar(const LoopbackEar&) = delete;
    LoopbackEar& operator=(const LoopbackEar&) = delete;

    bool Works() const { return m_backend != nullptr; }
    engine::OpenAlBackend& Backend() { return m_backend->Output(); }
    // The next `frames` frames of sound, appended to the recording.
    void Hear(int frames = 1) {
        const size_t start = m_heard.size();
        m_heard.resize(start + static_cast<size_t>(frames * kFrameSamples));
        Backend().Render(std::span<float>(m_heard).subspan(start));
    }
    const std::vector<float>& Heard() const { return m_heard; }
    const std::vector<Start>& Starts() const { return m_backend->Starts(); }

private:
    engine::World& m_world;
    PartBackend* m_backend = nullptr;
    std::vector<float> m_heard;
};

inline double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (const float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

inline double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// The samples from `from` to `to` seconds, clamped to the recording.
inline std::span<const float> Window(const std::vector<float>& samples, double from, double to) {
    const auto clamp = [&samples](double seconds) {
        return std::min(samples.size(), static_cast<size_t>(std::max(0.0, seconds) * kRate));
    };
    const size_t first = clamp(from);
    return std::span<const float>(samples).subspan(first, std::max(first, clamp(to)) - first);
}

}  // namespace sound_test
