/*
 * Turns a resource path into a shared, decoded clip, reading the header first and then the samples
 * by the format it gives. Only a success is stored, so a failed path is tried afresh on the next
 * call.
 */
#include "engine/audio/audio_clip_cache.h"

#include "engine/audio/wav_header.h"
#include "engine/audio/wav_samples.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <filesystem>

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCache::Load(const Resources& resources, std::string_view path) {
    std::string key(path);
    if (const auto cached = m_clips.find(key); cached != m_clips.end()) return cached->second;
    const auto file = resources.Resolve(key + ".wav");
    if (!file) {
        Log::Error("No audio clip at {0}: there is no {0}.wav in the assets", path);
        return nullptr;
    }
    const auto refuse = [&](const std::string& reason) {
        Log::Error("Audio clip {0} cannot be loaded from {1}: {2}", path, file->string(), reason);
        return nullptr;
    };
    const auto read = ReadWavInfo(*file);
    // Both readers give either their result or a string with the reason for failing.
    if (const auto* reason = std::get_if<std::string>(&read)) return refuse(*reason);
    const WavInfo& info = std::get<WavInfo>(read);
    auto decoded = ReadWavSamples(*file, info);
    if (const auto* reason = std::get_if<std::string>(&decoded)) return refuse(*reason);
    auto clip = std::make_shared<AudioClip>();
    // Only the last path element is the name: "Music/bgm_kitchen" gives "bgm_kitchen". It is taken
    // before the key is moved into the map.
    clip->name = std::filesystem::path(key).filename().string();
    clip->length = static_cast<float>(info.Length());
    clip->channels = info.channels;
    clip->frequency = info.sampleRate;
    clip->samples = std::move(std::get<std::vector<float>>(decoded));
    m_clips.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine
