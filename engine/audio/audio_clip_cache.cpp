#include "engine/audio/audio_clip_cache.h"

#include "engine/audio/ogg_samples.h"
#include "engine/audio/wav_header.h"
#include "engine/audio/wav_samples.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

std::variant<DecodedSound, std::string> ReadWav(const std::filesystem::path& file) {
    const auto read = ReadWavInfo(file);
    if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
    const WavInfo& info = std::get<WavInfo>(read);
    auto decoded = ReadWavSamples(file, info);
    if (auto* reason = std::get_if<std::string>(&decoded)) return std::move(*reason);
    return DecodedSound{info.channels, info.sampleRate, std::move(std::get<std::vector<float>>(decoded))};
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClipCache::Load(const Resources& resources, std::string_view path) {
    std::string key(path);
    if (const auto cached = m_clips.find(key); cached != m_clips.end()) return cached->second;
    const bool ogg = resources.Resolve(key + ".ogg").has_value();
    const auto file = resources.Resolve(key + (ogg ? ".ogg" : ".wav"));
    if (!file) {
        Log::Error("No audio clip at {0}: there is no {0}.ogg or {0}.wav in the assets", path);
        return nullptr;
    }
    auto decoded = ogg ? ReadOggSamples(*file) : ReadWav(*file);
    if (const auto* reason = std::get_if<std::string>(&decoded)) {
        Log::Error("Audio clip {0} cannot be loaded from {1}: {2}", path, file->string(), *reason);
        return nullptr;
    }
    DecodedSound& sound = std::get<DecodedSound>(decoded);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(key).filename().string();
    clip->length = static_cast<float>(sound.Length());
    clip->channels = sound.channels;
    clip->frequency = sound.frequency;
    clip->samples = std::move(sound.samples);
    clip->peak = 0.0f;
    for (const float sample : clip->samples) clip->peak = std::max(clip->peak, std::abs(sample));
    m_clips.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine
