/*
 * Turns a resource path into a shared clip and reads the file only when the path is not cached.
 * Load picks the Ogg or the WAV file, gets back either the sound or a reason in text, and moves
 * the sound into a clip stored under the path. A failure is logged and leaves the cache as it was.
 */
#include "engine/audio/audio_clip_cache.h"

#include "engine/audio/ogg_sound.h"
#include "engine/audio/wav_header.h"
#include "engine/audio/wav_samples.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <filesystem>

namespace engine {

namespace {

// Reads the header first, since decoding the samples needs its format; the first step that fails
// hands its reason on.
std::variant<SoundData, std::string> ReadWavSound(const std::filesystem::path& file) {
    const auto read = ReadWavInfo(file);
    if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
    const WavInfo& info = std::get<WavInfo>(read);
    auto decoded = ReadWavSamples(file, info);
    if (auto* reason = std::get_if<std::string>(&decoded)) return std::move(*reason);
    SoundData sound;
    sound.channels = info.channels;
    sound.frequency = info.sampleRate;
    sound.frames = info.frames;
    sound.samples = std::move(std::get<std::vector<int16_t>>(decoded));
    // AudioDevice::Step multiplies this peak by the source's volume to judge how loud the mix can
    // get.
    sound.peak = LouderPeak(0.0f, sound.samples);
    return sound;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClipCache::Load(const Resources& resources, std::string_view path) {
    std::string key(path);
    if (const auto cached = m_clips.find(key); cached != m_clips.end()) return cached->second;
    // The Ogg file wins when both exist, and the same flag picks the decoder below.
    const bool ogg = resources.Resolve(key + ".ogg").has_value();
    const auto file = resources.Resolve(key + (ogg ? ".ogg" : ".wav"));
    if (!file) {
        Log::Error("No audio clip at {0}: there is no {0}.ogg or {0}.wav in the assets", path);
        return nullptr;
    }
    auto decoded = ogg ? ReadOggSound(*file) : ReadWavSound(*file);
    if (const auto* reason = std::get_if<std::string>(&decoded)) {
        Log::Error("Audio clip {0} cannot be loaded from {1}: {2}", path, file->string(), *reason);
        return nullptr;
    }
    SoundData& sound = std::get<SoundData>(decoded);
    auto clip = std::make_shared<AudioClip>();
    // Only the last part of the path becomes the name, so clips in different folders can share a
    // name but not a key.
    clip->name = std::filesystem::path(key).filename().string();
    clip->length = static_cast<float>(sound.Length());
    clip->channels = sound.channels;
    clip->frequency = sound.frequency;
    clip->samples = std::move(sound.samples);
    clip->encoded = std::move(sound.encoded);
    clip->peak = sound.peak;
    m_clips.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine
