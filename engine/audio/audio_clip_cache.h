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
    // The clip of "<path>.wav" under the resources' root; nullptr with an error line when the
    // file is missing or not a readable WAV file (a later call looks again).
    std::shared_ptr<const AudioClip> Load(const Resources& resources, std::string_view path);
    void Clear() { m_clips.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> m_clips;
};

}  // namespace engine
