#pragma once
// What a world plays, heard through OpenAL Soft's loopback device: after each game frame the
// test takes exactly that frame's samples (735 at 44.1 kHz and 60 frames a second), so the
// recording lines up with the frames at any load of the machine.

#include "engine/audio/audio_device.h"
#include "engine/audio/openal_backend.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace sound_test {

constexpr int kRate = 44100;
constexpr int kFrameSamples = kRate / 60;

class LoopbackEar {
public:
    // Sets the world's backend to a loopback device; Works() says whether one opened.
    explicit LoopbackEar(engine::World& world) : m_world(world) {
        auto backend = engine::OpenAlBackend::OpenLoopback(kRate);
        m_backend = backend.get();
        if (backend) world.GetAudio().SetBackend(std::move(backend));
    }
    ~LoopbackEar() { m_world.GetAudio().SetBackend(nullptr); }
    LoopbackEar(const LoopbackEar&) = delete;
    LoopbackEar& operator=(const LoopbackEar&) = delete;

    bool Works() const { return m_backend != nullptr; }
    engine::OpenAlBackend& Backend() { return *m_backend; }
    // The next `frames` frames of sound, appended to the recording.
    void Hear(int frames = 1) {
        const size_t start = m_heard.size();
        m_heard.resize(start + static_cast<size_t>(frames * kFrameSamples));
        m_backend->Render(std::span<float>(m_heard).subspan(start));
    }
    const std::vector<float>& Heard() const { return m_heard; }
    // Where frame `frame` (counted from 1 since the ear was made) begins in the recording.
    static double SecondsOfFrame(int frame) { return (frame - 1) / 60.0; }

private:
    engine::World& m_world;
    engine::OpenAlBackend* m_backend = nullptr;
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
