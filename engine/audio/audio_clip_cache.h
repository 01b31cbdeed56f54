#pragma once
// The audio clips loaded so far, by resource path, so every user of a path shares one clip.

#include "engine/audio/audio_clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Resources;

class AudioClipCache {
public:
    // The clip of "<path>.ogg" (Ogg Vorbis, kept as its bytes to stream), else "<path>.wav"
    // (8-bit or 16-bit PCM, kept whole as 16-bit samples), under the resources' root, mono or
    // stereo; nullptr with an error line naming the file when it is missing or cannot be decoded
    // (a later call looks again).
    std::shared_ptr<const AudioClip> Load(const Resources& resources, std::string_view path);
    void Clear() { m_clips.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> m_clips;
};

}  // namespace engine
